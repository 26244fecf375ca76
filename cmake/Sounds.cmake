# Builds sounds from their text recipes into assets/generated/sounds/.
