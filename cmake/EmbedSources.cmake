# cmake -DDIR=folder -DOUT=file.cpp -P EmbedSources.cmake
# Writes a C++ source holding every *.json file of DIR (in the order of their names) as
# the built-in source definitions (harvest/sources/builtin_sources.h).
file(GLOB files RELATIVE ${DIR} ${DIR}/*.json)
list(SORT files)
set(entries "")
foreach(name ${files})
  file(READ ${DIR}/${name} text)
  string(FIND "${text}" ")lt_json\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${name} holds the literal's end marker")
  endif()
  string(APPEND entries "      {\"${name}\", R\"lt_json(${text})lt_json\"},\n")
endforeach()
file(WRITE "${OUT}.tmp"
  "// Generated from ${DIR} by cmake/EmbedSources.cmake; do not edit.\n"
  "#include \"harvest/sources/builtin_sources.h\"\n\n"
  "namespace longtail {\n\n"
  "const std::vector<EmbeddedDefinitionFile>& BuiltinDefinitionFiles() {\n"
  "  static const std::vector<EmbeddedDefinitionFile> files = {\n${entries}  };\n"
  "  return files;\n}\n\n}  // namespace longtail\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
