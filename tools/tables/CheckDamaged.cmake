# A copy of the tables with bad cells and broken rules fails the check, and each message names
# the file, the row and the column.
file(REMOVE_RECURSE ${WORK})
file(COPY ${TABLES}/ DESTINATION ${WORK})

function(replace file from to)
  file(READ ${WORK}/${file} text)
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE ${WORK}/${file} "${text}")
endfunction()

# Profile row 1 (file line 2): coin is not an integer. WheelData row "3" (line 5): chance 1.5.
replace(Profile.tsv "\t0\t0\t0\t100\t0" "\t12a\t0\t0\t100\t0")
replace(WheelData.tsv "3\t100 coin balls\t1\t0.1\t12" "3\t100 coin balls\t1\t0.1\t1.5")
# GlobalConfigData line 2: more offline balls than a ball count may hold.
replace(GlobalConfigData.tsv "\t60\t50\t30\t20" "\t60\t2147483647\t30\t20")
# ReleaseData line 4: a row that lost its last cell.
replace(ReleaseData.tsv "\n2\t" "\n2\tx\t")
# SlotData line 3: a stray tab at the end; line 4: a cell past the header; FruitData saved with a BOM.
replace(SlotData.tsv "1\tx2\t2\t30\t30\t30\t30\t30\n" "1\tx2\t2\t30\t30\t30\t30\t30\t\n")
replace(SlotData.tsv "\n2\tx3\t3\t" "\n2\tx3\t3\textra\t")
file(READ ${WORK}/FruitData.tsv fruit)
file(WRITE ${WORK}/FruitData.tsv "﻿${fruit}")  # the quotes open with U+FEFF

execute_process(COMMAND ${TOOL} --settings ${SETTINGS} check ${WORK}
                RESULT_VARIABLE rc ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(rc EQUAL 0)
  message(FATAL_ERROR "a damaged copy passed the check:\n${output}")
endif()
foreach(expected
    "Profile.tsv:2: column 7 (coin): expected integer, found \"12a\""
    "WheelData.tsv:5: column 5 (chance): expected integer, found \"1.5\""
    "ReleaseData.tsv:4: column 2 (dollarMax): expected decimal, found \"x\""
    "GlobalConfigData.tsv:2: column 17 (offLineBallMax): expected a value within bounds"
    "SlotData.tsv:3: column 9 is an empty last cell"
    "SlotData.tsv:4: has 9 cells; the header names 8 columns, so column 9 and after are past the header"
    "FruitData.tsv:1: starts with a UTF-8 byte-order mark")
  string(FIND "${errors}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing message: ${expected}\nthe check said:\n${errors}")
  endif()
endforeach()

# Cell-level problems hide the rules; a clean copy with broken rules shows those.
file(REMOVE_RECURSE ${WORK})
file(COPY ${TABLES}/ DESTINATION ${WORK})
replace(ClaimTimerData.tsv "ball_timer\t600" "ball_timer\t0")
replace(GlobalConfigData.tsv "[1,5]" "[1]")
replace(GlobalConfigData.tsv "[5,20]" "[20,5]")
replace(SlotData.tsv "1\tx2\t2\t30\t30\t30" "1\tx2\t2\t30\t-30\t30")
# The tool's options may also follow the subcommand.
execute_process(COMMAND ${TOOL} check ${WORK} --settings ${SETTINGS} RESULT_VARIABLE rc ERROR_VARIABLE errors)
foreach(expected "ClaimTimerData.tsv:2: timer \"ball_timer\" has the period 0" "GlobalConfigData.tsv:2: coinRangeNoAds needs two elements"
                 "GlobalConfigData.tsv:2: coinRangeAds [20,5] is empty"
                 "SlotData.tsv:3: endChanceCoin is -30; weights cannot be negative")
  string(FIND "${errors}" "${expected}" at)
  if(rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "missing message: ${expected}\nthe check said:\n${errors}")
  endif()
endforeach()

# Values a field's bounds refuse: a negative coin balance, a coin range below zero.
file(REMOVE_RECURSE ${WORK})
file(COPY ${TABLES}/ DESTINATION ${WORK})
replace(Profile.tsv "\t0\t0\t0\t100\t0" "\t-2147483648\t0\t0\t100\t0")
replace(GlobalConfigData.tsv "[5,20]" "[-5,-1]")
execute_process(COMMAND ${TOOL} --settings ${SETTINGS} check ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE errors)
foreach(expected "Profile.tsv:2: column 7 (coin): expected a value within bounds, coin -2147483648 is outside 0 .."
                 "GlobalConfigData.tsv:2: column 15 (coinRangeAds): expected a value within bounds")
  string(FIND "${errors}" "${expected}" at)
  if(rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "missing message: ${expected}\nthe check said (exit ${rc}):\n${errors}")
  endif()
endforeach()
