// The id of the running screen: 0 until the front end first runs, then 1 front end, 2 map,
// 3 card level, 4 police headquarters, 5 police computer, 7 newspaper, 8 charge sheet,
// 10 intro, 11 outro.
#pragma once

extern int currentScreen;
