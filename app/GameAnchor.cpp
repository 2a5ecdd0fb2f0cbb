// Keeps the game library linkable while its folders are still empty.
namespace billiards_detail { int game_anchor = 0; }
