# DYNPROG's shipped slot files, made from their readable descriptions (included from
# this folder's CMakeLists.txt).
orc_ship_slot_file(DYNPROG data/DT5.txt DT5.dat)
