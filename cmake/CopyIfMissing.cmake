if(NOT EXISTS "${DEST}")
  configure_file("${SRC}" "${DEST}" COPYONLY)
endif()
