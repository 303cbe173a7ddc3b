# Empty dependencies file for krantel.
# This may be replaced when dependencies are built.
