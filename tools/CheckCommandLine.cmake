# Every program keeps one command-line convention: --version prints its name and version, exits 0
# and writes nothing; a usage error exits 2 with the program's name in the message.
# Inputs: PROGRAMS (name=path pairs), WORK (scratch folder).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(entry IN LISTS PROGRAMS)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 program)
  execute_process(COMMAND ${program} --version WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  file(GLOB written ${WORK}/*)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^${name} [0-9]" OR written)
    message(FATAL_ERROR "${name} --version: exit ${rc}, printed \"${out}${err}\", wrote \"${written}\"")
  endif()
  execute_process(COMMAND ${program} --no-such-option WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err
                  OUTPUT_QUIET)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^${name}: ")
    message(FATAL_ERROR "${name} --no-such-option: exit ${rc} (wanted 2), said \"${err}\"")
  endif()
endforeach()
