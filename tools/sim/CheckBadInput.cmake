# Bad input to the simulator is refused before any player plays: exit 2, the program's name and
# what is wrong, and no results written; tables the game cannot read end the run as the game
# ends (exit 3) instead of leaving a worker waiting.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/undecryptable/GameData/TableData)
file(WRITE ${WORK}/undecryptable/GameData/TableData/gamedata "not a table package")
file(WRITE ${WORK}/a-file "")
file(WRITE ${WORK}/text.json "{\"minutesPerSession\": \"20\"}")
file(WRITE ${WORK}/misspelt.json "{\"minutesPerSesion\": 20}")
file(WRITE ${WORK}/chance.json "{\"acceptRewardedOffer\": 5}")
file(WRITE ${WORK}/negative.json "{\"minutesPerSession\": -3}")
file(WRITE ${WORK}/fraction.json "{\"days\": 1.5}")
file(WRITE ${WORK}/array.json "[1]")
file(CREATE_LINK /dev/zero ${WORK}/zero.json SYMBOLIC)
string(RANDOM LENGTH 200001 ALPHABET "[" deep)
file(WRITE ${WORK}/deep.json "{\"run\": ${deep}")

set(cases
  "--model ${WORK}/text.json|2|\"minutesPerSession\" is \"20\". it wants a number from 0 \\(excluded\\) to 1440"
  "--model ${WORK}/misspelt.json|2|unknown key \"minutesPerSesion\" \\(the keys are days, "
  "--model ${WORK}/chance.json|2|\"acceptRewardedOffer\" is 5. it wants a number from 0 to 1"
  "--model ${WORK}/negative.json|2|\"minutesPerSession\" is -3. it wants a number from 0 \\(excluded\\)"
  "--model ${WORK}/fraction.json|2|\"days\" is 1.5. it wants a whole number from 1 to 3650"
  "--model ${WORK}/array.json|2|not a JSON object of player model options"
  "--model ${WORK}/zero.json|2|zero.json: not a regular file"
  "--out ${WORK}/a-file|2|--out .*a-file is a file. give a folder"
  "--players 2147483647|2|--players: Value 2147483647 not in range 1 to 10000000"
  "--jobs 0|2|--jobs: Value 0 not in range 1 to 1024"
  "--jobs -3|2|--jobs: Value -3 not in range"
  "--jobs 100000|2|--jobs: Value 100000 not in range"
  "--shard 0/4|2|--shard wants K/N with 1 <= K <= N, not \"0/4\""
  "--shard 5/4|2|--shard wants K/N"
  "--no-such-option|2|The following argument was not expected: --no-such-option"
  "merge ${WORK}/deep.json --into ${WORK}/out|2|deep.json: nests deeper than a partial result does"
  "merge ${WORK}/zero.json --into ${WORK}/out|2|zero.json: not a regular file"
  "--assets ${WORK}/undecryptable|3|the game cannot start: the table package cannot be decrypted")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 parts)
  list(GET fields 1 code)
  list(GET fields 2 expected)
  separate_arguments(parts UNIX_COMMAND "${parts}")
  # Results go to the working folder's sim-out unless the case names another place.
  file(REMOVE_RECURSE ${WORK}/run)
  file(MAKE_DIRECTORY ${WORK}/run)
  execute_process(COMMAND ${SIM} ${parts} --players 2 --days 1 WORKING_DIRECTORY ${WORK}/run RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  file(GLOB_RECURSE written ${WORK}/run/* ${WORK}/out/*)
  if(NOT rc STREQUAL code OR NOT err MATCHES "pegdrop-sim: [^\n]*${expected}" OR written)
    message(FATAL_ERROR "pegdrop-sim ${parts}: exit ${rc} (wanted ${code}), wrote \"${written}\", said:\n${err}\n"
                        "wanted a line matching: pegdrop-sim: ${expected}")
  endif()
endforeach()
