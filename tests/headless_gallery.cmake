# The driver runs the platform gallery on generated content and writes a 1920x1080 screenshot and its state.
include(${CMAKE_CURRENT_LIST_DIR}/headless_common.cmake)
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --gallery --frames 60 --screenshot 30:${WORK}/gallery.png
                        --state ${WORK}/state.json
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "driver failed: ${rc}")
endif()
file(READ ${WORK}/gallery.png header LIMIT 24 HEX)
# PNG signature, IHDR, width 0x780 (1920) and height 0x438 (1080).
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000078000000438")
    message(FATAL_ERROR "screenshot is not a 1920x1080 PNG: ${header}")
endif()
file(READ ${WORK}/state.json state)
if(NOT state MATCHES "\"frame\": 60")
    message(FATAL_ERROR "state has no frame 60: ${state}")
endif()

# Bad arguments and a missing game folder fail with a message.
execute_process(COMMAND ${DRIVER} --dir ${WORK}/missing RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "does not exist")
    message(FATAL_ERROR "missing folder accepted: ${rc} ${err}")
endif()
execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --frames zero RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
    message(FATAL_ERROR "bad --frames accepted")
endif()
execute_process(COMMAND ${DRIVER} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "--screenshot")
    message(FATAL_ERROR "--help failed")
endif()

# The sample content's labels are words, not "<Table> <row>" placeholders: the battle and panel galleries (which show
# the Japanese tables) draw these rows as the kit's words, as the log escapes them, and none of the battle, town,
# menu, dungeon or title rows they draw is a placeholder ("バトル10" and the like).
set(label_cases
    "battle-command|Battle 10|\\u30b9\\u30da\\u30eb"  # スペル
    "battle-command|Battle 30|\\u30c1\\u30e3\\u30fc\\u30b8"  # チャージ
    "battle-command|Battle 50|\\u9003\\u8d70"  # 逃走
    "battle-command|Battle 60|\\u5165\\u308c\\u66ff\\u3048"  # 入れ替え
    "battle-command|Battle 70|\\u78ba\\u8a8d"  # 確認
    "battle-command|Battle 101|\\u30b3\\u30de\\u30f3\\u30c9"  # コマンド
    "battle-command|Battle 103|\\u884c\\u52d5\\u9806"  # 行動順
    "battle-end|Battle 140|\\u52dd\\u5229"  # 勝利
    "battle-end|Battle 142|\\u6226\\u95d8\\u7d50\\u679c"  # 戦闘結果
    "battle-end|Battle 150|\\u30c9\\u30ed\\u30c3\\u30d7"  # ドロップ
    "panels|Menu 10|\\u30b9\\u30c6\\u30fc\\u30bf\\u30b9"  # ステータス
    "panels|Town 210|\\u7de8\\u6210"  # 編成
)
foreach(gallery battle-command battle-end panels)
    execute_process(COMMAND ${DRIVER} --dir ${WORK}/game --gallery ${gallery} --frames 120 --no-raster
                            --draw-log ${WORK}/${gallery}.jsonl
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "gallery ${gallery} failed: ${rc}")
    endif()
    file(STRINGS ${WORK}/${gallery}.jsonl texts REGEX "\"text\": ")
    foreach(case IN LISTS label_cases)
        string(REPLACE "|" ";" case "${case}")
        list(GET case 0 where)
        list(GET case 1 row)
        list(GET case 2 word)
        string(REPLACE "\\" "\\\\" pattern "${word}")
        if(where STREQUAL gallery AND NOT texts MATCHES "\"text\": \"${pattern}\"")
            message(FATAL_ERROR "gallery ${gallery} does not show the word of ${row} (${word})")
        endif()
    endforeach()
    string(REGEX MATCH "\"text\": \"[^\"]*(\\\\u30d0\\\\u30c8\\\\u30eb|\\\\u30bf\\\\u30a6\\\\u30f3|\\\\u30e1\\\\u30cb\\\\u30e5\\\\u30fc|\\\\u30c0\\\\u30f3\\\\u30b8\\\\u30e7\\\\u30f3|\\\\u30bf\\\\u30a4\\\\u30c8\\\\u30eb)[0-9]+"
           placeholder "${texts}")
    if(placeholder)
        message(FATAL_ERROR "gallery ${gallery} shows a placeholder: ${placeholder}")
    endif()
endforeach()
