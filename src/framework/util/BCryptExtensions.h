#pragma once

#include <QString>

namespace BCryptExtensions {

/// The 60 characters of a revision 2a hash with a fresh salt, at a cost of 2 to the power `workFactor` rounds.
QString BCryptHash(const QString& text, int workFactor);

/// False, too, for a hash that is not one of bcrypt.
bool BCryptVerify(const QString& text, const QString& hashedText);

} // namespace BCryptExtensions
