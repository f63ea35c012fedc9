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
