/*
 * Holds the thresholds that turn darts averages into ranks, as constant data for two tables. Each
 * table is built from two arrays: fine rows, with one row per rating, and rank rows, which merge
 * the fine rows of a rank into one. The constructors in `Stats.cpp` look figures up here, with PPR
 * for the 01 column of `RankTable80` and PPD for that of `RankTable100`, so the two 01 columns are
 * on different scales. The rank rows repeat bounds of the fine rows by hand, so a threshold has to
 * change in both arrays of its table.
 */
#include "domain/rank/RankTable.h"

#include <array>

namespace kemu::domain {

namespace {

// Takes the place of an upper bound in the top row of each array, where the three ranges are open
// upwards. The short name keeps the columns narrow.
constexpr float NoLimit = RankTableRow::NoLimit;

// Columns: name, rank, rating, then the 01, cricket and overall ranges.
// clang-format off
constexpr auto RatingRows80 = std::to_array<RankTableRow>({
    {"KemuMaster", Rank::KemuMaster, 20, {142, NoLimit},  {5.7F, NoLimit}, {20, NoLimit}},
    {"Master1",    Rank::Master,     19, {137, 141.99F},  {5.4F, 5.69F},   {19, 19.99F}},
    {"Master2",    Rank::Master,     18, {132, 136.99F},  {5.1F, 5.39F},   {18, 18.99F}},
    {"SS1",        Rank::SS,         17, {127, 131.99F},  {4.8F, 5.09F},   {17, 17.99F}},
    {"SS2",        Rank::SS,         16, {122, 126.99F},  {4.5F, 4.79F},   {16, 16.99F}},
    {"S1",         Rank::S,          15, {116, 121.99F},  {4.25F, 4.49F},  {15, 15.99F}},
    {"S2",         Rank::S,          14, {110, 115.99F},  {4.0F, 4.24F},   {14, 14.99F}},
    {"AA1",        Rank::AA,         13, {103, 109.99F},  {3.75F, 3.99F},  {13, 13.99F}},
    {"AA2",        Rank::AA,         12, {96, 102.99F},   {3.5F, 3.74F},   {12, 12.99F}},
    {"A1",         Rank::A,          11, {89, 95.99F},    {3.25F, 3.49F},  {11, 11.99F}},
    {"A2",         Rank::A,          10, {82, 88.99F},    {3.0F, 3.24F},   {10, 10.99F}},
    {"BB1",        Rank::BB,         9,  {75.5F, 81.99F}, {2.7F, 2.99F},   {9, 9.99F}},
    {"BB2",        Rank::BB,         8,  {69.5F, 75.49F}, {2.45F, 2.69F},  {8, 8.99F}},
    {"B1",         Rank::B,          7,  {63, 69.49F},    {2.2F, 2.44F},   {7, 7.99F}},
    {"B2",         Rank::B,          6,  {57, 62.99F},    {2.0F, 2.19F},   {6, 6.99F}},
    {"CC1",        Rank::CC,         5,  {51, 56.99F},    {1.8F, 1.99F},   {5, 5.99F}},
    {"CC2",        Rank::CC,         4,  {45, 50.99F},    {1.6F, 1.79F},   {4, 4.99F}},
    {"C1",         Rank::C,          3,  {40, 44.99F},    {1.4F, 1.59F},   {3, 3.99F}},
    {"C2",         Rank::C,          2,  {35, 39.99F},    {1.2F, 1.39F},   {2, 2.99F}},
    {"C3",         Rank::C,          1,  {0, 34.99F},     {0, 1.19F},      {1, 1.99F}},
});

// One row per rank, spanning its rows in `RatingRows80`: the lower bounds come from the rank's
// lowest row and the upper bounds from its highest. Master, for example, starts at the 132 of
// Master2 and ends at the 141.99 of Master1. C merges three rows and so runs from 0 to 44.99. The
// rating is 20 for KemuMaster, as in its fine row, and 0 for the other ranks, since a rank that
// covers several ratings has no single one.
constexpr auto RankRows80 = std::to_array<RankTableRow>({
    {"KemuMaster", Rank::KemuMaster, 20, {142, NoLimit},  {5.7F, NoLimit}, {20, NoLimit}},
    {"Master",     Rank::Master,     0,  {132, 141.99F},  {5.1F, 5.69F},   {18, 19.99F}},
    {"SS",         Rank::SS,         0,  {122, 131.99F},  {4.5F, 5.09F},   {16, 17.99F}},
    {"S",          Rank::S,          0,  {110, 121.99F},  {4.0F, 4.49F},   {14, 15.99F}},
    {"AA",         Rank::AA,         0,  {96, 109.99F},   {3.5F, 3.99F},   {12, 13.99F}},
    {"A",          Rank::A,          0,  {82, 95.99F},    {3.0F, 3.49F},   {10, 11.99F}},
    {"BB",         Rank::BB,         0,  {69.5F, 81.99F}, {2.45F, 2.99F},  {8, 9.99F}},
    {"B",          Rank::B,          0,  {57, 69.49F},    {2.0F, 2.44F},   {6, 7.99F}},
    {"CC",         Rank::CC,         0,  {45, 56.99F},    {1.6F, 1.99F},   {4, 5.99F}},
    {"C",          Rank::C,          0,  {0, 44.99F},     {0, 1.59F},      {1, 3.99F}},
});

// Three rows per rank, with ratings from 30 down to 1. Within a column, neighbours are 0.01 apart:
// KemuMaster2 ends at 47.99 and KemuMaster1 starts at 48, so moving one bound means moving the one
// next to it, or the ranges overlap or leave a wider gap. The overall range starts at the row's
// own rating, which makes 24.5 an SS1. The bottom row begins at 0 for 01 and cricket, but at 1 for
// overall.
constexpr auto RatingRows100 = std::to_array<RankTableRow>({
    {"KemuMaster1", Rank::KemuMaster, 30, {48, NoLimit},    {6, NoLimit},   {30, NoLimit}},
    {"KemuMaster2", Rank::KemuMaster, 29, {46.6F, 47.99F},  {5.74F, 5.99F}, {29, 29.99F}},
    {"KemuMaster3", Rank::KemuMaster, 28, {45.2F, 46.59F},  {5.48F, 5.73F}, {28, 28.99F}},
    {"Master1",     Rank::Master,     27, {43.8F, 45.19F},  {5.22F, 5.47F}, {27, 27.99F}},
    {"Master2",     Rank::Master,     26, {42.4F, 43.79F},  {4.96F, 5.21F}, {26, 26.99F}},
    {"Master3",     Rank::Master,     25, {41, 42.39F},     {4.7F, 4.95F},  {25, 25.99F}},
    {"SS1",         Rank::SS,         24, {39.6F, 40.99F},  {4.49F, 4.69F}, {24, 24.99F}},
    {"SS2",         Rank::SS,         23, {38.2F, 39.59F},  {4.28F, 4.48F}, {23, 23.99F}},
    {"SS3",         Rank::SS,         22, {36.8F, 38.19F},  {4.07F, 4.27F}, {22, 22.99F}},
    {"S1",          Rank::S,          21, {35.4F, 36.79F},  {3.86F, 4.06F}, {21, 21.99F}},
    {"S2",          Rank::S,          20, {34.05F, 35.39F}, {3.71F, 3.85F}, {20, 20.99F}},
    {"S3",          Rank::S,          19, {32.7F, 34.04F},  {3.56F, 3.7F},  {19, 19.99F}},
    {"AA1",         Rank::AA,         18, {31.35F, 32.69F}, {3.41F, 3.55F}, {18, 18.99F}},
    {"AA2",         Rank::AA,         17, {30, 31.34F},     {3.26F, 3.4F},  {17, 17.99F}},
    {"AA3",         Rank::AA,         16, {28.65F, 29.99F}, {3.11F, 3.25F}, {16, 16.99F}},
    {"A1",          Rank::A,          15, {27.3F, 28.64F},  {2.96F, 3.1F},  {15, 15.99F}},
    {"A2",          Rank::A,          14, {25.95F, 27.29F}, {2.81F, 2.95F}, {14, 14.99F}},
    {"A3",          Rank::A,          13, {24.65F, 25.94F}, {2.66F, 2.8F},  {13, 13.99F}},
    {"BB1",         Rank::BB,         12, {23.35F, 24.64F}, {2.51F, 2.65F}, {12, 12.99F}},
    {"BB2",         Rank::BB,         11, {22.05F, 23.34F}, {2.36F, 2.5F},  {11, 11.99F}},
    {"BB3",         Rank::BB,         10, {20.75F, 22.04F}, {2.21F, 2.35F}, {10, 10.99F}},
    {"B1",          Rank::B,          9,  {19.45F, 20.74F}, {2.06F, 2.2F},  {9, 9.99F}},
    {"B2",          Rank::B,          8,  {18.15F, 19.44F}, {1.91F, 2.05F}, {8, 8.99F}},
    {"B3",          Rank::B,          7,  {16.9F, 18.14F},  {1.76F, 1.9F},  {7, 7.99F}},
    {"CC1",         Rank::CC,         6,  {15.65F, 16.89F}, {1.61F, 1.75F}, {6, 6.99F}},
    {"CC2",         Rank::CC,         5,  {14.4F, 15.64F},  {1.46F, 1.6F},  {5, 5.99F}},
    {"CC3",         Rank::CC,         4,  {13.15F, 14.39F}, {1.31F, 1.45F}, {4, 4.99F}},
    {"C1",          Rank::C,          3,  {11.9F, 13.14F},  {1.2F, 1.3F},   {3, 3.99F}},
    {"C2",          Rank::C,          2,  {10.65F, 11.89F}, {1.1F, 1.19F},  {2, 2.99F}},
    {"C3",          Rank::C,          1,  {0, 10.64F},      {0, 1.09F},     {1, 1.99F}},
});

// Merges each three rows of `RatingRows100` in the same way: SS runs from the 36.8 of SS3 to the
// 40.99 of SS1. Here two ranks carry a rating, KemuMaster 30 and Master 27, each that of its
// highest fine row. A PPD of 46 thus lies in KemuMaster3 with rating 28 above, and in the
// KemuMaster row with rating 30 here.
constexpr auto RankRows100 = std::to_array<RankTableRow>({
    {"KemuMaster", Rank::KemuMaster, 30, {45.2F, NoLimit}, {5.48F, NoLimit}, {28, NoLimit}},
    {"Master",     Rank::Master,     27, {41, 45.19F},     {4.7F, 5.47F},    {25, 27.99F}},
    {"SS",         Rank::SS,         0,  {36.8F, 40.99F},  {4.07F, 4.69F},   {22, 24.99F}},
    {"S",          Rank::S,          0,  {32.7F, 36.79F},  {3.56F, 4.06F},   {19, 21.99F}},
    {"AA",         Rank::AA,         0,  {28.65F, 32.69F}, {3.11F, 3.55F},   {16, 18.99F}},
    {"A",          Rank::A,          0,  {24.65F, 28.64F}, {2.66F, 3.1F},    {13, 15.99F}},
    {"BB",         Rank::BB,         0,  {20.75F, 24.64F}, {2.21F, 2.65F},   {10, 12.99F}},
    {"B",          Rank::B,          0,  {16.9F, 20.74F},  {1.76F, 2.2F},    {7, 9.99F}},
    {"CC",         Rank::CC,         0,  {13.15F, 16.89F}, {1.31F, 1.75F},   {4, 6.99F}},
    {"C",          Rank::C,          0,  {0, 13.14F},      {0, 1.3F},        {1, 3.99F}},
});

// clang-format on

} // namespace

// The fine rows go first and the rank rows second; both arrays have the same element type.
// `constinit` makes the build fail if a table can't be initialised at compile time, so code that
// runs during static initialisation can already use it.
constinit const RankTable RankTable80(RatingRows80, RankRows80);
constinit const RankTable RankTable100(RatingRows100, RankRows100);

} // namespace kemu::domain
