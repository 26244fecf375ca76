# Builds pictures and sounds from their text sources into assets/generated/.
