# Installs the desktop entry and the icon, has the validator read the entry, and has xdg-open follow a link
# through it to a stand-in for the program. Expects `build` (the tree to install from) and `work` (a folder).

# Gives the entry's Exec line.
function(install_to prefix result)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --component desktop --prefix ${prefix}
                    RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "cmake --install failed")
    endif()
    set(entry "${prefix}/share/applications/kavomark.desktop")
    execute_process(COMMAND desktop-file-validate ${entry} RESULT_VARIABLE failed OUTPUT_VARIABLE said
                    ERROR_VARIABLE said)
    if(failed OR NOT said STREQUAL "")
        message(FATAL_ERROR "desktop-file-validate: ${said}")
    endif()
    file(READ "${prefix}/share/icons/hicolor/scalable/apps/kavomark.svg" icon LIMIT 200)
    if(NOT icon MATCHES "^<svg ")
        message(FATAL_ERROR "The icon is no SVG")
    endif()
    file(STRINGS ${entry} exec REGEX "^Exec=")
    set(${result} "${exec}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${work})

# A prefix with a blank is quoted; a $ in it is escaped as an argument and once more as a value, and % doubled.
set(odd "${work}/odd 100% $place")
install_to("${odd}" exec)
if(NOT exec STREQUAL "Exec=\"${work}/odd 100%% \\\\$place/bin/kavomark\" %u")
    message(FATAL_ERROR "Wrongly quoted: ${exec}")
endif()

set(prefix ${work}/prefix)
install_to(${prefix} exec)
if(NOT exec STREQUAL "Exec=${prefix}/bin/kavomark %u")
    message(FATAL_ERROR "Wrongly written: ${exec}")
endif()

# The desktop finds the handler of the scheme, runs what the entry names, and hands it the link whole.
file(CONFIGURE OUTPUT ${prefix}/bin/kavomark CONTENT "#!/bin/sh\nprintf '%s\\n' \"$@\" > '${work}/heard'\n")
file(CHMOD ${prefix}/bin/kavomark PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(link "kavomark://betafriend/team-request/77?from=mail")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_CURRENT_DESKTOP --unset=DESKTOP_SESSION --unset=KDE_FULL_SESSION
            --unset=GNOME_DESKTOP_SESSION_ID --unset=WAYLAND_DISPLAY --unset=BROWSER
            HOME=${work}/home XDG_CONFIG_HOME=${work}/home/config XDG_CONFIG_DIRS=${work}/home/config
            XDG_DATA_HOME=${prefix}/share XDG_DATA_DIRS=${prefix}/share DISPLAY=:0
            xdg-open ${link}
    RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed OR NOT EXISTS ${work}/heard)
    message(FATAL_ERROR "xdg-open: ${said}")
endif()
file(READ ${work}/heard heard)
if(NOT heard STREQUAL "${link}\n")
    message(FATAL_ERROR "The program heard ${heard}")
endif()
