# The check passes tables that are fit to pack but warns of the goals they put out of reach: the
# shipped release table tops out below the dollar target, and one fruit is never granted. Raised
# to the target, the dollar warning goes.
# Inputs: TOOL, SETTINGS, TABLES, WORK.
file(REMOVE_RECURSE ${WORK})
file(COPY ${TABLES}/ DESTINATION ${WORK})

function(check folder)
  execute_process(COMMAND ${TOOL} --settings ${SETTINGS} check ${folder} RESULT_VARIABLE rc ERROR_VARIABLE err
                  OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the check failed on ${folder}:\n${err}")
  endif()
  set(warnings "${err}" PARENT_SCOPE)
endfunction()

check(${TABLES})
foreach(expected
    "pegdrop-tables: warning: ReleaseData: the highest dollarMax is 93.34 (row 599), below the dollar cash-out target 100"
    "pegdrop-tables: warning: FruitData: at most 25 of the 26 fruits the collection asks for can be owned: the fruit \"")
  string(FIND "${warnings}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing warning: ${expected}\nthe check said:\n${warnings}")
  endif()
endforeach()

file(READ ${WORK}/ReleaseData.tsv release)
string(REPLACE "599\t93.34\t" "599\t100\t" release "${release}")
file(WRITE ${WORK}/ReleaseData.tsv "${release}")
check(${WORK})
if(warnings MATCHES "dollarMax")
  message(FATAL_ERROR "a reachable dollar target is still warned of:\n${warnings}")
endif()
