# Ships a data file into the program folder without overwriting what the user has saved there.
if(NOT EXISTS "${DST}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
