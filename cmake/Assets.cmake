# All presets share one baked folder, build/assets; the programs find it relative to themselves.
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH build_root)
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.py ${PROJECT_SOURCE_DIR}/assets/*.svg)

add_custom_command(
  OUTPUT ${build_root}/assets/catalogue.tsv
  COMMAND ${PROJECT_SOURCE_DIR}/tools/bake_assets.py ${build_root}/assets
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake_assets.py ${asset_sources}
  COMMENT "Baking pictures and sounds")
add_custom_target(assets ALL DEPENDS ${build_root}/assets/catalogue.tsv)
