# What is installed, and the Debian package made of it: scripts/package.sh builds and packs it with the release preset.
#
# The program folder becomes /opt/harbane-checkin, which the programs only read: what they write goes to the user's
# folders. Paths here are below the package's root, "/".

set(HARBANE_INSTALL_FOLDER opt/harbane-checkin)
set(package ${CMAKE_CURRENT_LIST_DIR}/package)
set(links ${PROJECT_BINARY_DIR}/package-links)
file(MAKE_DIRECTORY ${links})

install(TARGETS DivazAr Setwise Freshen Migrata Postwick RUNTIME DESTINATION ${HARBANE_INSTALL_FOLDER})
install(TARGETS Printhold Pixmend Cloudlink Mailtune LIBRARY DESTINATION ${HARBANE_INSTALL_FOLDER})
install(DIRECTORY data/ DESTINATION ${HARBANE_INSTALL_FOLDER}
        PATTERN CMakeLists.txt EXCLUDE PATTERN installation.ini EXCLUDE)
install(FILES ${HARBANE_PROGRAM_FOLDER}/rq2ver.ini ${HARBANE_PROGRAM_FOLDER}/hb8RDCS.db
        DESTINATION ${HARBANE_INSTALL_FOLDER})
# The kiosk's messages have a folder of their own beside the programs, which an installed station cannot make.
install(DIRECTORY DESTINATION ${HARBANE_INSTALL_FOLDER}/kioskmessages)

# The addresses and keys of the installation are the administrator's to change, so the file lies in /etc, where an
# upgrade keeps their changes, and the programs find it beside them through a link.
install(FILES data/installation.ini DESTINATION etc/harbane-checkin)
file(CREATE_LINK /etc/harbane-checkin/installation.ini ${links}/installation.ini SYMBOLIC)
install(FILES ${links}/installation.ini DESTINATION ${HARBANE_INSTALL_FOLDER})

# The database maker is a command for whoever sets a church up.
install(TARGETS NewDatabase RUNTIME DESTINATION ${HARBANE_INSTALL_FOLDER}/tools)
file(CREATE_LINK /${HARBANE_INSTALL_FOLDER}/tools/NewDatabase ${links}/harbane-new-database SYMBOLIC)
install(FILES ${links}/harbane-new-database DESTINATION usr/bin)

# Check-In, and the wizard that sets a station up, each have an entry in the desktop's menu.
install(FILES ${package}/harbane-checkin.desktop ${package}/harbane-checkin-setup.desktop
        DESTINATION usr/share/applications)
foreach(icon harbane-checkin harbane-checkin-setup)
    install(FILES ${package}/icons/${icon}.svg DESTINATION usr/share/icons/hicolor/scalable/apps)
    foreach(size 48 256)
        install(FILES ${package}/icons/${icon}-${size}.png DESTINATION usr/share/icons/hicolor/${size}x${size}/apps
                RENAME ${icon}.png)
    endforeach()
endforeach()

if(HARBANE_TESTS)
    add_test(NAME package_contents COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
             -DPROGRAM_FOLDER=${HARBANE_PROGRAM_FOLDER} -DINSTALLED=${HARBANE_INSTALL_FOLDER}
             -P ${CMAKE_CURRENT_LIST_DIR}/PackageContents.cmake)
endif()

# The package holds only what is above, so it needs only the suite to be built, not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harbane-checkin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_CONTACT "Harbane Check-In <check-in@harbane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Checks children in and out of a church's events and rooms")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A parent identifies at a kiosk, ticks the children and gets badges and a\n"
    "claim ticket; staff check the children out to an adult who may collect\n"
    "them. With the set-up wizard, the report library and writer, the e-mail\n"
    "client, the converter of version 1 data and the database maker.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${package}/conffiles)

# The libraries that the programs link come from dpkg-shlibdeps; these are what they load or start by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS TRUE)
set(runtime
    # the database drivers, and the picture formats beyond Qt's own
    libqt6sql6-sqlite libqt6sql6-mysql qt6-image-formats-plugins
    # the camera, and the speed desk's sound
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good alsa-utils
    # the typefaces that the labels and reports are drawn in
    fonts-crosextra-carlito fonts-liberation fonts-open-sans
    # the e-mail editor's spelling and synonyms, and opening documents and links
    hunspell-en-us mythes-en-us xdg-utils)
# Labels go through a print server, which is usually the station's own.
set(recommended cups)
# What a station needs, the tests need too, so every one of them is installed where the tests run.
file(STRINGS scripts/packages.txt installed REGEX "^[^#]")
string(REPLACE " " ";" installed "${installed}")
foreach(name IN LISTS runtime recommended)
    if(NOT name IN_LIST installed)
        message(FATAL_ERROR "The package depends on ${name}, which scripts/packages.txt does not install.")
    endif()
endforeach()
list(JOIN runtime ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN recommended ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)

include(CPack)
