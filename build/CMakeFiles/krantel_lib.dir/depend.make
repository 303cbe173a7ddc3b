# Empty dependencies file for krantel_lib.
# This may be replaced when dependencies are built.
