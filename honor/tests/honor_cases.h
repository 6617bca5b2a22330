// The honor rank calculator's messages as players see them, in the order it checks, and its
// window's.
#pragma once

#include "common/tests/window_messages.h"
#include "honor/honor_table.h"

#include <QRegularExpression>
#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace vantor::honor_cases {

inline constexpr std::string_view kBadCurrentRank = "입력된 현재 명예등급이 올바르지 않습니다.";
inline constexpr std::string_view kBadPoints = "입력된 현재 명예점수가 올바르지 않습니다.";
inline constexpr std::string_view kBadTargetRank = "입력된 목표 명예등급이 올바르지 않습니다.";
inline constexpr std::string_view kNotAbove = "입력된 목표 명예등급이 현재목표 등급과 같거나 작아서는 안됩니다.";
inline constexpr std::string_view kCurrentAtTop = "현재 명예등급이 20등급이상으로 설정될 수 없습니다.";
inline constexpr std::string_view kRankZero = "0등급 이하의 명예등급 계산은 지원하지 않습니다.";
inline constexpr std::string_view kNegativePoints = "0점 미만의 명예점수 계산은 지원하지 않습니다.";
inline constexpr std::string_view kBeyondTop = "현재 명예점수는 이미 명예등급 20 이상의 점수이므로 계산 되지 않습니다.";

inline constexpr std::array kMessages
    = {kBadCurrentRank, kBadPoints, kBadTargetRank, kNotAbove, kCurrentAtTop, kRankZero, kNegativePoints, kBeyondTop};

// Points outside the range of the current rank: "1등급의 명예점수 범위는 10,000~20,000점 사이입니다."
inline QString rangeMessage(const QString &rank, const QString &from, const QString &to)
{
    return QStringLiteral(
               "명예점수와 명예등급이 제대로 일치 하지 않습니다. %1등급의 명예점수 범위는 %2~%3점 사이입니다.")
        .arg(rank, from, to);
}

// That message for any rank and range.
inline QRegularExpression anyRangeMessage()
{
    QString pattern = QRegularExpression::escape(
        rangeMessage(QStringLiteral("RANK"), QStringLiteral("FROM"), QStringLiteral("TO")));
    pattern.replace(QStringLiteral("RANK"), QStringLiteral("[0-9]+"))
        .replace(QStringLiteral("FROM"), QStringLiteral("[0-9,]+"))
        .replace(QStringLiteral("TO"), QStringLiteral("[0-9,]+"));
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
}

}  // namespace vantor::honor_cases

namespace vantor::testing {

// The honor window's messages: every refusal of the calculation.
inline MessagesByWindow honorMessages()
{
    MessagesByWindow messages;
    WindowMessages &honor = messages[std::string(kHonorTable.name)];
    honor.add(honor_cases::kMessages);
    honor.shapes << honor_cases::anyRangeMessage();
    return messages;
}

}  // namespace vantor::testing
