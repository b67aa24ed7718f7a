# The Debian package: `cpack -G DEB` in the build folder makes lum_VERSION_ARCH.deb of everything
# `cmake --install` puts in place, under /usr.
set(CPACK_PACKAGE_NAME lum)
set(CPACK_PACKAGE_VENDOR "lum")
# The maintainer, as Debian wants it: a name and an address; the changelog's entry names the same.
set(CPACK_PACKAGE_CONTACT "lum maintainers <maintainers@users.noreply.c-seed-a0003ee8.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "grid path puzzle: enter, play and solve")
# In lines that stay within 80 characters once the control file puts a space in front.
set(CPACK_PACKAGE_DESCRIPTION
    "lum is a window for the LUM grid path puzzle: enter puzzles with the mouse,
draw a path by hand and have it judged, let a resumable search find a solution,
and open and save puzzle files. lum-cli solves, checks, shows and generates
puzzle files without the window.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian keeps the games section for programs in /usr/games; lum's programs live in /usr/bin, with
# the companion tool beside the window, so the package goes under misc.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries come from the programs' links (Qt's SVG and print support among them); Qt's platform
# plugins are loaded at run time, so they are named here: lum-cli draws on the offscreen one, with
# the fonts the window uses, and the record of games is kept through Qt SQL's SQLite driver.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, libqt6sql6-sqlite")
if(LUM_GUI)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, hicolor-icon-theme")
endif()

include(CPack)
