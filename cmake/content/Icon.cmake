set(iconSource ${RESOURCE_DIR}/art/app/icon.svg)
add_custom_command(OUTPUT ${BAKED_DIR}/icon.png
    COMMAND rsvg-convert --output ${BAKED_DIR}/icon.png ${iconSource}
    DEPENDS ${iconSource}
    COMMENT "Baking the window icon")
add_custom_target(icon DEPENDS ${BAKED_DIR}/icon.png)
add_dependencies(content icon)
