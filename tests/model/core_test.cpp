/*
 * Pins the save field list to 89 entries, so additions show up.
 */
#include <gtest/gtest.h>

#include "model/save_fields.h"

TEST(SaveFields, HasTheEightyNineKeys) { EXPECT_EQ(dl::save_fields().size(), 89u); }
