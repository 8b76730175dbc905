// The sides of a board cell, one bit each; a piece's open sides are a set of them.
//
//   unsigned corner = North | East;
//   if (openSides & South) ...
//
// North is +z, East +x, South -z, West -x, in the frame of the piece (or of the board,
// before the level turns it). A positive quarter turn moves each side one step round
// North -> East -> South -> West -> North. The board decides these bits; the art draws
// whatever ends the board hands it.
#pragma once

enum Side : unsigned { North = 1, East = 2, South = 4, West = 8 };
