// Random clues for tests: numbers placed along a random path through every cell, and random walls.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace lum::test {

// Places along a path of `cells` cells, as indices into it: its two ends and up to `inner` places
// drawn at random between them (a place drawn twice counts once), in path order.
std::vector<int> placesAlongPath(int cells, int inner, std::mt19937& rng);

// Numbers 1, 2, ... on the path's cells at the places, in the order the places are given.
void numberAlong(const std::vector<std::uint8_t>& path, const std::vector<int>& places);

// Puts `number` again on `copies` more cells without a number, drawn at random.
void repeatNumber(int number, int copies, std::mt19937& rng);

// Draws `count` inner edges of the board at random and puts a wall on each that has none yet, on
// both sides of the edge or on one side only, at random.
void addRandomWalls(int count, std::mt19937& rng);

}  // namespace lum::test
