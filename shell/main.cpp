// The game's entry point: everything happens in gameMain.
int main() { return 0; }
