# Copies the art the game uses next to the executable: our own SVGs and scene values,
# plus only the emoji listed in assets/emoji.txt from the npm art package.
set(LNL_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
set(LNL_EMOJI_DIR ${CMAKE_SOURCE_DIR}/node_modules/fluentui-emoji/icons/flat)

file(GLOB_RECURSE LNL_OWN_ASSETS CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/assets/svg/*.svg ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
set(LNL_EMOJI_LIST ${CMAKE_SOURCE_DIR}/assets/emoji.txt)

add_custom_target(lnl_assets ALL
    COMMAND ${CMAKE_COMMAND}
        -DSRC=${CMAKE_SOURCE_DIR}/assets -DOUT=${LNL_ASSET_OUT}
        -DEMOJI_DIR=${LNL_EMOJI_DIR} -DEMOJI_LIST=${LNL_EMOJI_LIST}
        -P ${CMAKE_SOURCE_DIR}/cmake/CopyAssets.cmake
    DEPENDS ${LNL_OWN_ASSETS} ${LNL_EMOJI_LIST}
    COMMENT "Copying game art"
    VERBATIM)

# The characters' voices, spoken at build time by espeak-ng from the table in
# assets/scenes/vozes.json. Without espeak-ng the game still builds and runs, and each missing
# voice says so in the log (scripts/install-deps installs it).
find_program(LNL_ESPEAK espeak-ng)
set(LNL_VOZES_TABELA ${CMAKE_SOURCE_DIR}/assets/scenes/vozes.json)
if(LNL_ESPEAK)
    set(LNL_VOZES_FEITAS ${CMAKE_BINARY_DIR}/vozes.feitas)
    add_custom_command(OUTPUT ${LNL_VOZES_FEITAS}
        COMMAND ${CMAKE_COMMAND} -DVOZES=${LNL_VOZES_TABELA} -DOUT=${LNL_ASSET_OUT}/vozes
            -DESPEAK=${LNL_ESPEAK} -P ${CMAKE_SOURCE_DIR}/cmake/GeraVozes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${LNL_VOZES_FEITAS}
        DEPENDS ${LNL_VOZES_TABELA} ${CMAKE_SOURCE_DIR}/cmake/GeraVozes.cmake
        COMMENT "Speaking the characters' voices"
        VERBATIM)
    add_custom_target(lnl_vozes DEPENDS ${LNL_VOZES_FEITAS})
    add_dependencies(lnl_assets lnl_vozes)
else()
    message(WARNING "espeak-ng not found: the characters will have no voices "
                    "(run scripts/install-deps)")
endif()
