#include "app/storage/DataSyncManager.h"

void DataSyncManager::PostScoreForLeaderboard(int, std::string_view) {}

void DataSyncManager::ReportEvent(std::string_view, int) {}
