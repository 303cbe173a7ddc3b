# Empty dependencies file for krantel_tests.
# This may be replaced when dependencies are built.
