// The level penalty calculator window.
#pragma once

#include "common/form_window.h"

#include <array>
#include <string>
#include <string_view>

class QLineEdit;
class QPlainTextEdit;

namespace vantor {

class Messenger;

class MPenaltyWindow final : public FormWindow {
    Q_OBJECT
public:
    // The article's address is printed under every result.
    MPenaltyWindow(Messenger &messenger, std::string_view monsterLevelArticleAddress);

private:
    void calculate();

    Messenger &m_messenger;
    std::string m_articleAddress;
    std::array<QLineEdit *, 8> m_inputs{};
    QPlainTextEdit *m_result = nullptr;
};

}  // namespace vantor
