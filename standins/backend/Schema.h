#pragma once

namespace zorvik::standin {

class Database;

/// Creates the tables that are missing. Amounts are whole paise, times are Unix seconds.
void createSchema(Database& db);

} // namespace zorvik::standin
