# Writes the page's service worker into the page's folder from its
# template: the list of every other file of the folder, and a version made
# from their names and contents and from the template itself, so that a
# build that changes any of them gives a new worker with a cache of its
# own. Run after everything else is in the folder.
# usage: cmake -DTEMPLATE=service_worker.js -DPAGE_DIR=DIR -P write_service_worker.cmake
if(NOT TEMPLATE OR NOT PAGE_DIR)
    message(FATAL_ERROR "usage: cmake -DTEMPLATE=FILE -DPAGE_DIR=DIR -P write_service_worker.cmake")
endif()
set(worker service_worker.js)
file(GLOB files RELATIVE ${PAGE_DIR} LIST_DIRECTORIES false ${PAGE_DIR}/*)
list(REMOVE_ITEM files ${worker})
list(SORT files)
file(SHA256 ${TEMPLATE} digest)
set(digests "${worker} ${digest}\n")
set(names "")
foreach(file IN LISTS files)
    file(SHA256 ${PAGE_DIR}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
    list(APPEND names "'${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 TTT_PAGE_VERSION)
list(JOIN names ", " TTT_PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE_DIR}/${worker} @ONLY)
# Newer than what it was made from, even where its text stays the same.
file(TOUCH ${PAGE_DIR}/${worker})
