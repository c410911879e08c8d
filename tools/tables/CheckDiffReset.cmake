# diff compares source tables, a package, override files and record files by table, row and field;
# reset removes a data folder's record files of the named tables, so the package wins again.
file(REMOVE_RECURSE ${WORK})
file(COPY ${TABLES}/ DESTINATION ${WORK}/tables)

function(run expected_rc)
  execute_process(COMMAND ${TOOL} ${ARGN} --settings ${SETTINGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "${ARGN}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
  endif()
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect text)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing: ${text}\nthe tool said:\n${output}")
  endif()
endfunction()

run(0 pack ${TABLES} ${WORK}/gamedata)
run(0 diff ${TABLES} ${WORK}/gamedata)
expect("0 differences")

# One slot weight changed: found in the source tables and in the override files made from them.
file(READ ${WORK}/tables/SlotData.tsv text)
string(REPLACE "1\tx2\t2\t30\t" "1\tx2\t2\t31\t" text "${text}")
file(WRITE ${WORK}/tables/SlotData.tsv "${text}")
run(1 diff ${TABLES} ${WORK}/tables)
expect("SlotData\n  row 1 startChanceCoin: 30 -> 31\n1 difference")
run(0 export-overrides ${WORK}/overrides --tables ${WORK}/tables)
run(1 diff ${WORK}/gamedata ${WORK}/overrides)
expect("row 1 startChanceCoin: 30 -> 31")

# A data folder whose record file holds another weight, and one row the package lacks.
file(WRITE ${WORK}/data/json/SlotData_1 "{\"startChanceCoin\":44,\"endChanceCoin\":30,\"startChanceDollar\":30,\"endChanceDollar\":30}")
file(WRITE ${WORK}/data/json/SlotData_99 "{\"startChanceCoin\":1}")
file(WRITE ${WORK}/data/json/WheelData_0 "not json")
run(1 diff ${TABLES} ${WORK}/data)
expect("row 1 startChanceCoin: 30 -> 44")
expect("row 99: only in B")
expect("WheelData_0: not JSON")

run(2 reset ${WORK}/data)
run(1 reset ${WORK}/data Slots)
expect("\"Slots\" is not a table name")
run(0 reset ${WORK}/data SlotData)
expect("2 record files removed")
if(EXISTS ${WORK}/data/json/SlotData_1 OR NOT EXISTS ${WORK}/data/json/WheelData_0)
  message(FATAL_ERROR "reset removed the wrong files")
endif()
