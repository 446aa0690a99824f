// Valid sample records for the data file tests: accounts with some entries of every kind.
#pragma once

#include "store/AccountRecord.h"
#include "store/DataImage.h"
#include "store/PasswordScrambling.h"

#include <span>
#include <string_view>

namespace tjr::test {

// Fills an account whose counts match the slots it sets, which a test must keep true when it adds
// or removes entries. The password is left as plain blanks here; scrambling is done on a whole
// image.
inline AccountRecord SampleAccount(std::string_view name) {
    AccountRecord account{};
    account.name.assign(name);
    account.password.assign("    ");
    account.childMayUpdate = 1;
    account.rowColor = 11;
    account.barColor = 12;
    account.openingBalance = -2500;
    account.memorizedCount = 1;
    account.goalCount = 1;
    account.entryCount = 2;

    MemorizedEntry& allowance = account.memorizedEntry(1);
    allowance.kind = kDeposit;
    allowance.description = PaddedDescription("Allowance");
    allowance.amount = 500;
    allowance.nextDate = {96, 3, 1};
    allowance.frequency = kWeekly;

    GoalEntry& bike = account.goal(1);
    bike.description = PaddedDescription("Bike");
    bike.date = {96, 12, 24};
    bike.amount = 12000;

    account.entry(1) = {kDeposit, {96, 1, 5}, PaddedDescription("Starting Balance"), 1000, {}};
    account.entry(2) = {kWithdrawal, {96, 2, 29}, PaddedDescription("Comics"), 350, {}};
    // The stored balance has to agree with the entries above: -2500 + 1000 - 350 = -1850. Change
    // it together with them.
    account.currentBalance = account.openingBalance + 1000 - 350;
    return account;
}

// An image as it is stored in the file: `accounts` accounts, scrambled passwords.
inline DataImage SampleFileImage(int accounts) {
    DataImage image{};
    image.header.loadMark = 1;
    image.header.accountCount = static_cast<std::uint8_t>(accounts);
    image.header.windowLeft = 5;
    image.header.windowTop = 5;
    image.header.supervisorPassword.assign("BOSS");
    image.header.calculatorPath.assign("C:\\WINDOWS");
    image.header.lastRunDate = 960301;
    for (int i = 1; i <= accounts; ++i) {
        // The digit is made from a single character, so names come out right only for account
        // numbers up to 9.
        image.account(i) = SampleAccount(std::string("Kid ") + char('0' + i));
    }
    // Scrambling comes last because it works on the passwords set above; a test that wants to read
    // them must unscramble first.
    ScramblePasswords(image);
    return image;
}

// Cuts the image to the length its account count calls for, for example 74 + 2 * 5115 = 10304
// bytes for two accounts. The span points into the image, which must outlive it.
inline std::span<const std::byte> FileBytes(const DataImage& image) {
    return image.bytes().first(DataFileSize(image.header.accountCount));
}

} // namespace tjr::test
