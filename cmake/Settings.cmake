# What differs from one edition of the client to another. The defaults suit the local server.
set(local_server http://127.0.0.1:8787)

set(KORDANE_CHANNEL_ROW 22 CACHE STRING "The row of the distribution channel table, 1 to 26")
foreach(letter A B C D E F)
    set(KORDANE_ADDRESS_${letter} ${local_server} CACHE STRING "Base address ${letter}: scheme and host, no final slash")
endforeach()
set(KORDANE_PING_URL ${local_server}/ping.gif CACHE STRING "Where statistics pings go")

set(KORDANE_GAME_CENTER_APP_ID 10001 CACHE STRING "The application id at the game centre")
set(KORDANE_GAME_CENTER_APP_KEY 100 CACHE STRING "The application key at the game centre")
set(KORDANE_PEXUM_RZ_ID 00000000000000000000000000000001 CACHE STRING "The payment application id of RZ and RZ_DEV")
set(KORDANE_PEXUM_TQ_ID 00000000000000000000000000000002 CACHE STRING "The payment application id of other channels")
