// The maker's addresses and the credits shown by the programs.
#pragma once

namespace maker {

constexpr char kWebHost[] = "www.corvanetolvan.example";
constexpr char kWebSite[] = "http://www.corvanetolvan.example/";
constexpr char kStoreAddress[] = "http://store.corvanetolvan.example/";
constexpr char kAuthorName[] = "The Corvane Tolvan team";
constexpr char kAuthorEmail[] = "developers@corvanetolvan.example";
constexpr char kSupportEmail[] = "support@corvanetolvan.example";
constexpr char kNoticeLine[] = "Copyright (C) Corvane Tolvan. All rights reserved.";

}  // namespace maker
