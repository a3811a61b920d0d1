#pragma once
// Portuguese texts of the platform: Qt's own Brazilian Portuguese translation plus the program's
// table of the texts a user meets in standard buttons, message boxes and file dialogs, so that
// they read the same whether or not Qt's translation files are installed.
#include <QList>
#include <QString>
#include <QTranslator>

class QApplication;

struct TTextoPortugues {
    const char *Contexto;  // Qt's translation context ("QPlatformTheme", "QFileDialog", ...)
    const char *Original;  // the platform's English text
    const char *Portugues; // the text shown; placeholders (%1, %2 ...) kept in order
};

class TTextosPortugues : public QTranslator {
    Q_OBJECT
public:
    explicit TTextosPortugues(QObject *parent = nullptr);
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    static const QList<TTextoPortugues> &Tabela();
};

// Installs Qt's "qtbase_pt_BR" translation (when found) and the program's table, and sets the
// default locale to Brazilian Portuguese. Returns true when Qt's translation was loaded.
// Installing twice adds nothing.
bool InstalarTextosPortugues(QApplication &app);
