# Run by `cmake --install`: writes the desktop entry, whose Exec names the program where it is installed, which
# only the install step knows. Expects `template`.

set(program "${CMAKE_INSTALL_PREFIX}/bin/kavomark")
# A path with a blank or another reserved character is quoted, escaping ", `, $ and \ inside the quotes; then the
# value as a whole escapes \ once more, and doubles %. An ordinary one stands plain, as every reader takes it.
set(exec "${program}")
if(program MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${program}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" try_exec "${program}")

set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
set(entry "${folder}/kavomark.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${template}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")

# So that the desktop learns at once who opens kavomark:// links. A package leaves that to its own scripts.
find_program(update_database update-desktop-database)
if(update_database AND "$ENV{DESTDIR}" STREQUAL "")
    execute_process(COMMAND "${update_database}" "${folder}")
endif()
