# Feeds the generator catalogues with one faulty line each; each run must fail, name the file,
# line and column of the fault, and leave no manifest behind. Then runs it where fontconfig knows
# no fonts: it must refuse to draw rather than fall back to another face.
# Inputs: ART (the generator), WORK (scratch folder).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(good "UI white 8x8 0.5,0.5 - white")
# case name | faulty line | expected message part (checked after "bad.txt:2:")
set(cases
  "size|UI a 64x 0.5,0.5 - white|9: bad size"
  "pivot|UI a 8x8 1.5,0.5 - white|10: pivot must lie within 0..1"
  "border|UI a 8x8 0.5,0.5 4,4,4,4 white|18: border must leave a stretchable centre"
  "duplicate|UI white 8x8 0.5,0.5 - white|4: duplicate sprite Sprites/UI/white"
  "drawer|UI a 8x8 0.5,0.5 - no_such_drawer| Sprites/UI/a: unknown drawer 'no_such_drawer'"
  "argument|UI a 80x40 0.5,0.5 - button mauve| Sprites/UI/a: unknown colour 'mauve'")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  file(WRITE ${WORK}/bad.txt "${good}\n${line}\n")
  execute_process(COMMAND ${ART} --catalogue ${WORK}/bad.txt --out ${WORK}/out
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(status EQUAL 0)
    message(FATAL_ERROR "${name}: the generator accepted '${line}'")
  endif()
  string(FIND "${errors}" "bad.txt:2:${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: expected 'bad.txt:2:${expected}', got: ${errors}")
  endif()
  if(EXISTS ${WORK}/out/Sprites/manifest.json)
    message(FATAL_ERROR "${name}: a manifest was written for a bad catalogue")
  endif()
endforeach()

file(WRITE ${WORK}/fonts.conf "<?xml version=\"1.0\"?><fontconfig><dir>${WORK}/nofonts</dir><cachedir>${WORK}/cache</cachedir></fontconfig>")
file(MAKE_DIRECTORY ${WORK}/nofonts)
file(WRITE ${WORK}/good.txt "${good}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${WORK}/fonts.conf ${ART} --catalogue ${WORK}/good.txt --out ${WORK}/out
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "DejaVu Sans\" Bold is not installed")
  message(FATAL_ERROR "missing font: expected a refusal, got status ${status}: ${errors}")
endif()
if(EXISTS ${WORK}/out/Sprites/manifest.json)
  message(FATAL_ERROR "missing font: a manifest was written")
endif()
file(REMOVE_RECURSE ${WORK})
