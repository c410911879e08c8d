# The tool reads only regular files within a size: a table that is a FIFO, a link to /dev/zero or
# a folder is refused by name at once. Settings without a data key refuse to pack instead of
# aborting, and a write the disk refuses says that nothing was written.
# Inputs: TOOL, SETTINGS, TABLES, WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/no-key.json "{\"dataKey\": \"\"}")

function(expect what code pattern)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc STREQUAL "${code}" OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: exit ${rc} (wanted ${code}), said:\n${out}${err}\nwanted: ${pattern}")
  endif()
endfunction()

foreach(kind fifo zero folder)
  file(REMOVE_RECURSE ${WORK}/${kind})
  file(COPY ${TABLES}/ DESTINATION ${WORK}/${kind})
  file(REMOVE ${WORK}/${kind}/SlotData.tsv)
endforeach()
execute_process(COMMAND mkfifo ${WORK}/fifo/SlotData.tsv RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
file(CREATE_LINK /dev/zero ${WORK}/zero/SlotData.tsv SYMBOLIC)
file(MAKE_DIRECTORY ${WORK}/folder/SlotData.tsv)
foreach(kind fifo zero folder)
  expect("a ${kind} table" 1 "${kind}/SlotData.tsv: not a regular file" --settings ${SETTINGS} check ${WORK}/${kind})
endforeach()
expect("a package linked to /dev/zero" 1 "pegdrop-tables: .*zero/SlotData.tsv: not a regular file"
       --settings ${SETTINGS} unpack ${WORK}/zero/SlotData.tsv ${WORK}/unpacked)

expect("settings without a data key" 2 "pegdrop-tables: .*no-key.json has no data key"
       --settings ${WORK}/no-key.json pack ${TABLES} ${WORK}/package)
if(EXISTS ${WORK}/package)
  message(FATAL_ERROR "a package was written without a data key")
endif()

expect("a package in a missing folder" 1 "pegdrop-tables: not written: .*/missing/package"
       --settings ${SETTINGS} pack ${TABLES} /proc/missing/package)
execute_process(COMMAND ${TOOL} --settings ${SETTINGS} pack ${TABLES} /proc/missing/package ERROR_VARIABLE err)
if(err MATCHES "kept and written")
  message(FATAL_ERROR "the tool promises a later write it never makes: ${err}")
endif()
