# A run repeats byte for byte with its seed, and the merged shards of a run give its very report.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/model.json "{\"days\": 1, \"sessionsPerDay\": 2, \"minutesPerSession\": 1, \"hoursAway\": 3}")
set(common --players 5 --seed 7 --model ${WORK}/model.json --jobs 3)

function(sim)
  execute_process(COMMAND ${SIM} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pegdrop-sim ${ARGN}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

sim(${common} --out ${WORK}/whole)
sim(${common} --out ${WORK}/again)
foreach(k 1 2 3)
  sim(${common} --shard ${k}/3 --out ${WORK}/shard${k})
endforeach()
sim(merge ${WORK}/shard3 ${WORK}/shard1 ${WORK}/shard2/partial.json --into ${WORK}/merged)

foreach(pair "whole;again" "whole;merged")
  list(GET pair 0 a)
  list(GET pair 1 b)
  foreach(file report.json players.csv)
    file(READ ${WORK}/${a}/${file} left)
    file(READ ${WORK}/${b}/${file} right)
    if(NOT left STREQUAL right)
      message(FATAL_ERROR "${a}/${file} and ${b}/${file} differ")
    endif()
  endforeach()
endforeach()

# Every player played: the report counts five, each with balls spent.
file(READ ${WORK}/whole/report.json report)
string(JSON players GET "${report}" players)
string(JSON spent GET "${report}" figures ballsSpent mean)
if(NOT players EQUAL 5 OR spent LESS_EQUAL 0)
  message(FATAL_ERROR "the report holds ${players} players who spent ${spent} balls on average")
endif()

# players.csv has one column per figure and writes whole numbers whole.
file(STRINGS ${WORK}/whole/players.csv lines)
list(GET lines 0 header)
string(REPLACE "," ";" columns "${header}")
set(unique ${columns})
list(REMOVE_DUPLICATES unique)
if(NOT columns STREQUAL unique)
  message(FATAL_ERROR "players.csv repeats columns: ${header}")
endif()
if(lines MATCHES "[0-9]e[+-]")
  message(FATAL_ERROR "players.csv writes a number in exponent form:\n${lines}")
endif()

# The report names the tables it ran on by their digest, and the program.
string(JSON digest GET "${report}" run tablesDigest)
string(JSON program GET "${report}" run program)
if(NOT digest MATCHES "^sha256:[0-9a-f]+$" OR NOT program MATCHES "^pegdrop-sim [0-9]")
  message(FATAL_ERROR "the report's provenance is \"${digest}\", \"${program}\"")
endif()

# The report repeats the table tool's reachability warnings.
string(JSON reach GET "${report}" reachability)
if(NOT reach MATCHES "dollarMax is 93.34")
  message(FATAL_ERROR "the report does not warn of the dollar ceiling: ${reach}")
endif()

# No player's board stood still.
string(JSON frozen GET "${report}" frozenPlayers)
if(NOT frozen EQUAL 0)
  message(FATAL_ERROR "${frozen} players froze")
endif()

# An incomplete, doubled or mixed set of shards is refused, naming the slices and files, and
# writes no report.
sim(--players 5 --seed 7 --model ${WORK}/model.json --jobs 2 --shard 1/2 --out ${WORK}/half1)
foreach(case
    "shard1 shard2|slices 3/3 are missing"
    "shard1 shard3|slices 2/3 are missing"
    "shard1 shard1 shard2 shard3|slice 1/3 is given twice: .*shard1 and .*shard1"
    "shard1 shard2 half1|half1 is slice 1 of 2, but .*shard1 is one of 3")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 folders)
  list(GET case 1 expected)
  string(REPLACE " " ";" folders "${folders}")
  list(TRANSFORM folders PREPEND ${WORK}/)
  file(REMOVE_RECURSE ${WORK}/bad)
  execute_process(COMMAND ${SIM} merge ${folders} --into ${WORK}/bad RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^pegdrop-sim: .*${expected}" OR EXISTS ${WORK}/bad)
    message(FATAL_ERROR "merge of ${folders}: exit ${rc}, expected 2 and \"${expected}\": ${err}")
  endif()
endforeach()
