# Contact sheets of the art, for whoever draws it.
sources_under(sheetSources tools/sheets)
add_game_program(moonsum-sheets ${sheetSources})
