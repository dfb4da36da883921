# Compiles a data file of the source tree into `target` as a byte array, rebuilt when the
# file changes: `const std::uint8_t SYMBOL[]` and `SYMBOL_size` in NAMESPACE (see
# EmbedBinary.cmake).
function(longtail_embed_file target file symbol namespace)
  set(in ${PROJECT_SOURCE_DIR}/${file})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${in} -DOUT=${out} -DSYMBOL=${symbol} -DNAMESPACE=${namespace}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedBinary.cmake
    DEPENDS ${in} ${PROJECT_SOURCE_DIR}/cmake/EmbedBinary.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
