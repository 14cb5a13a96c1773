# The word-connect extra-words dictionary, made from the system's scowl word lists into the build tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZIRRA_SCOWL_DIR /usr/share/dict/scowl CACHE PATH "Where the scowl word lists are")
set(ZIRRA_DICTIONARY ${PROJECT_BINARY_DIR}/content/wordconnect/words.txt)
set(dictionary_maker ${PROJECT_SOURCE_DIR}/tools/make_dictionary.py)
set(dictionary_blocklist ${PROJECT_SOURCE_DIR}/content/wordconnect/blocked-words.txt)
add_custom_command(
    OUTPUT ${ZIRRA_DICTIONARY}
    COMMAND Python3::Interpreter ${dictionary_maker} --scowl ${ZIRRA_SCOWL_DIR} --blocklist ${dictionary_blocklist}
            --out ${ZIRRA_DICTIONARY}
    DEPENDS ${dictionary_maker} ${dictionary_blocklist}
    COMMENT "Making the extra-words dictionary"
    VERBATIM)
add_custom_target(zirra_dictionary ALL DEPENDS ${ZIRRA_DICTIONARY})
# An installed copy finds it among its content.
install(FILES ${ZIRRA_DICTIONARY} DESTINATION ${CMAKE_INSTALL_DATADIR}/zirra/content/wordconnect)
