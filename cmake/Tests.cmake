# The host_tests target (every tests/*.cpp in one GoogleTest binary) is defined in the top-level
# CMakeLists.txt right after this file is included; defining it here as well would clash.
# Tests that run the sqlite3 command-line tool find it through this path.
find_program(SQLITE3_CLI sqlite3)
