/*
 * Turns the English texts that Qt's own widgets ask for into Brazilian Portuguese, using two
 * translators side by side. Tabela holds the program's rows, and translate looks a text up in a
 * hash built from them, keyed by context and English text together. InstalarTextosPortugues sets
 * the default locale, adds Qt's own translation when its file loads, then adds the table. Qt asks
 * the most recently installed translator first and moves on when the answer is null, so a text
 * missing from the table falls through to the other one. Two guarded pointers remember what is
 * installed, so a repeated call adds no second copy.
 */
#include "shell/translations/TextosPortugues.h"

#include <QApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>

namespace {
// Key of a table row: context and English text.
QString Chave(const char *contexto, const char *original) {
    // The separator 0x1F keeps the two parts apart, so a context and a text that join to the same
    // letters as another pair still give different keys. The insertion and the lookup both go
    // through this function; a change made to the key in one place only would stop every match.
    return QString::fromLatin1(contexto) + QChar(0x1F) + QString::fromUtf8(original);
}

// Both translators are children of the application and die with it. QPointer then turns null by
// itself, so a later InstalarTextosPortugues with a new application installs them again instead of
// testing a dangling pointer.
QPointer<QTranslator> g_qt;
QPointer<TTextosPortugues> g_proprios;
} // namespace

// Built on the first call and kept for the rest of the run, so the reference handed out stays
// valid. The rows hold plain pointers to string literals, which live as long as the program.
const QList<TTextoPortugues> &TTextosPortugues::Tabela() {
    // The English text must equal the text Qt asks for character by character, with its "&", line
    // breaks and trailing dots: "Open" and "&Open" are separate rows of QFileDialog. The same text
    // may differ by context, as "&Paste" does, giving "C&olar" in QLineEdit and "Co&lar" in
    // QWidgetTextControl, because each menu shares out its own shortcut letters. Should a pair be
    // entered twice, the later row wins in the index.
    static const QList<TTextoPortugues> tabela = {
        // Standard buttons of message boxes and button boxes.
        {"QPlatformTheme", "OK", "OK"},
        {"QPlatformTheme", "Save", "Salvar"},
        {"QPlatformTheme", "Save All", "Salvar tudo"},
        {"QPlatformTheme", "Open", "Abrir"},
        {"QPlatformTheme", "&Yes", "&Sim"},
        {"QPlatformTheme", "Yes to &All", "Sim para &Todos"},
        {"QPlatformTheme", "&No", "&Não"},
        {"QPlatformTheme", "N&o to All", "N&ão para Todos"},
        {"QPlatformTheme", "Abort", "&Abortar"},
        {"QPlatformTheme", "Retry", "&Repetir"},
        {"QPlatformTheme", "Ignore", "&Ignorar"},
        {"QPlatformTheme", "Close", "&Fechar"},
        {"QPlatformTheme", "Cancel", "Cancelar"},
        {"QPlatformTheme", "Discard", "Descartar"},
        {"QPlatformTheme", "Help", "&Ajuda"},
        {"QPlatformTheme", "Apply", "Aplicar"},
        {"QPlatformTheme", "Reset", "Restaurar"},
        {"QPlatformTheme", "Restore Defaults", "Restaurar padrões"},
        {"QDialogButtonBox", "OK", "OK"},
        {"QMessageBox", "Show Details...", "Mostrar detalhes..."},
        {"QMessageBox", "Hide Details...", "Ocultar detalhes..."},
        {"QErrorMessage", "&OK", "&OK"},
        {"QErrorMessage", "&Show this message again", "Mo&strar esta mensagem novamente"},
        {"QInputDialog", "Enter a value:", "Digite um valor:"},
        // File and folder dialogs.
        {"QFileDialog", "&Open", "&Abrir"},
        {"QFileDialog", "&Save", "&Salvar"},
        {"QFileDialog", "&Choose", "Es&colher"},
        {"QFileDialog", "Open", "Abrir"},
        {"QFileDialog", "Save As", "Salvar como"},
        {"QFileDialog", "Find Directory", "Selecione um diretório"},
        {"QFileDialog", "Look in:", "Procurar em:"},
        {"QFileDialog", "File &name:", "&Nome do arquivo:"},
        {"QFileDialog", "Directory:", "Diretório:"},
        {"QFileDialog", "Files of type:", "Arquivos do tipo:"},
        {"QFileDialog", "Back", "Voltar"},
        {"QFileDialog", "Forward", "Avançar"},
        {"QFileDialog", "Parent Directory", "Pasta superior"},
        {"QFileDialog", "Create New Folder", "Criar nova pasta"},
        {"QFileDialog", "New Folder", "Nova pasta"},
        {"QFileDialog", "&New Folder", "&Nova pasta"},
        {"QFileDialog", "List View", "Exibição em lista"},
        {"QFileDialog", "Detail View", "Exibição detalhada"},
        {"QFileDialog", "&Rename", "&Renomear"},
        {"QFileDialog", "&Delete", "E&xcluir"},
        {"QFileDialog", "Show &hidden files", "Mostrar arquivos &ocultos"},
        {"QFileDialog", "All Files (*)", "Todos os arquivos (*)"},
        {"QFileDialog", "All files (*)", "Todos os arquivos (*)"},
        {"QFileDialog", "Directories", "Diretórios"},
        {"QFileDialog", "My Computer", "Meu computador"},
        {"QFileDialog", "Recent Places", "Locais recentes"},
        {"QFileDialog", "Are you sure you want to delete '%1'?", "Deseja realmente excluir '%1'?"},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
         "%1 já existe.\nDeseja substituí-lo?"},
        {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
         "'%1' está protegido contra gravação.\nDeseja excluí-lo mesmo assim?"},
        {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
         "%1\nArquivo não encontrado.\nVerifique se o nome do arquivo está correto."},
        {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
         "%1\nDiretório não encontrado.\nVerifique se o nome do diretório está correto."},
        {"QFileDialog", "Could not delete directory.", "Não foi possível excluir o diretório."},
        {"QAbstractFileIconProvider", "Folder", "Pasta"},
        {"QAbstractFileIconProvider", "Drive", "Unidade"},
        {"QAbstractFileIconProvider", "File", "Arquivo"},
        {"QAbstractFileIconProvider", "%1 File", "Arquivo %1"},
        {"QFileSystemModel", "Name", "Nome"},
        {"QFileSystemModel", "Size", "Tamanho"},
        {"QFileSystemModel", "Type", "Tipo"},
        {"QFileSystemModel", "Kind", "Tipo"},
        {"QFileSystemModel", "Date Modified", "Data de modificação"},
        {"QFileSystemModel", "My Computer", "Meu computador"},
        {"QFileSystemModel", "Computer", "Computador"},
        // Edit menus of text boxes.
        {"QLineEdit", "&Undo", "&Desfazer"},
        {"QLineEdit", "&Redo", "&Refazer"},
        {"QLineEdit", "Cu&t", "Recor&tar"},
        {"QLineEdit", "&Copy", "&Copiar"},
        {"QLineEdit", "&Paste", "C&olar"},
        {"QLineEdit", "Delete", "Excluir"},
        {"QLineEdit", "Select All", "Selecionar tudo"},
        {"QWidgetTextControl", "&Undo", "&Desfazer"},
        {"QWidgetTextControl", "&Redo", "&Refazer"},
        {"QWidgetTextControl", "Cu&t", "Recor&tar"},
        {"QWidgetTextControl", "&Copy", "&Copiar"},
        {"QWidgetTextControl", "&Paste", "Co&lar"},
        {"QWidgetTextControl", "Delete", "Excluir"},
        {"QWidgetTextControl", "Select All", "Selecionar tudo"},
        // Key names in shortcuts.
        {"QShortcut", "Backspace", "BkSp"},
        {"QShortcut", "Tab", "Tab"},
        {"QShortcut", "Esc", "Esc"},
        {"QShortcut", "Enter", "Enter"},
        {"QShortcut", "Return", "Enter"},
        {"QShortcut", "Space", "Espaço"},
        {"QShortcut", "PgUp", "PgUp"},
        {"QShortcut", "PgDown", "PgDn"},
        {"QShortcut", "End", "Fim"},
        {"QShortcut", "Home", "Início"},
        {"QShortcut", "Left", "Esquerda"},
        {"QShortcut", "Up", "Cima"},
        {"QShortcut", "Right", "Direita"},
        {"QShortcut", "Down", "Baixo"},
        {"QShortcut", "Ins", "Ins"},
        {"QShortcut", "Del", "Del"},
        {"QShortcut", "Shift", "Shift"},
        {"QShortcut", "Ctrl", "Ctrl"},
        {"QShortcut", "Alt", "Alt"},
        // Wizards, progress, MDI and printing.
        {"QWizard", "< &Back", "< &Voltar"},
        {"QWizard", "&Next >", "&Próximo >"},
        {"QWizard", "&Finish", "&Concluir"},
        {"QWizard", "Cancel", "Cancelar"},
        {"QWizard", "&Help", "&Ajuda"},
        {"QProgressDialog", "Cancel", "Cancelar"},
        {"QMdiSubWindow", "&Restore", "&Restaurar"},
        {"QMdiSubWindow", "&Move", "&Mover"},
        {"QMdiSubWindow", "&Size", "&Tamanho"},
        {"QMdiSubWindow", "Mi&nimize", "Mi&nimizar"},
        {"QMdiSubWindow", "Ma&ximize", "Ma&ximizar"},
        {"QMdiSubWindow", "&Close", "&Fechar"},
        {"QPrintDialog", "Print", "Imprimir"},
        {"QPrintDialog", "&Print", "&Imprimir"},
        {"QPrintPreviewDialog", "Print Preview", "Visualizar impressão"},
        {"QColorDialog", "Select Color", "Selecionar cor"},
        {"QColorDialog", "&Custom colors", "&Cores customizadas"},
        {"QFontDialog", "Select Font", "Selecionar fonte"},
        {"QFontDatabase", "Bold", "Negrito"},
        {"QFontDatabase", "Italic", "Itálico"},
        {"QFontDatabase", "Bold Italic", "Negrito Itálico"},
        {"QFontDatabase", "Normal", "Normal"},
    };
    return tabela;
}

TTextosPortugues::TTextosPortugues(QObject *parent) : QTranslator(parent) {}

// The disambiguation and the count are ignored, so a text has one translation whatever its plural
// form, and %1 is left in the result for the caller to fill.
QString TTextosPortugues::translate(const char *context, const char *sourceText, const char *, int) const {
    // The index is built once, on the first lookup, since Qt calls this for each text it shows. A
    // row added to Tabela needs no other change to be found.
    static const QHash<QString, QString> indice = [] {
        QHash<QString, QString> h;
        for (const TTextoPortugues &t : Tabela())
            h.insert(Chave(t.Contexto, t.Original), QString::fromUtf8(t.Portugues));
        return h;
    }();
    // Without a context or a text there is no key to look up; the null string tells Qt that this
    // translator has no answer.
    if (!context || !sourceText)
        return QString();
    // A null result lets the next translator (Qt's own) answer.
    return indice.value(Chave(context, sourceText));
}

bool InstalarTextosPortugues(QApplication &app) {
    // This runs on every call, also when both translators are already in place. It affects QLocale
    // objects created by default from here on, and so the number and date formats that rely on
    // them; those created earlier keep their locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Starts as true when an earlier call has loaded Qt's file, so a repeated call reports the
    // same success without loading again.
    bool carregou = !g_qt.isNull();
    if (!g_qt) {
        auto *qt = new QTranslator(&app);
        // The file is searched in the translations folder of the Qt installation in use; load
        // answers false when it is absent or unreadable, which is not treated as an error.
        if (qt->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            app.installTranslator(qt);
            // Remembered after a successful load only. After a failed one the pointer stays null,
            // and the next call tries the file again.
            g_qt = qt;
            carregou = true;
        } else {
            // The translator was never installed, so it can be deleted at once; otherwise it would
            // stay as an idle child of the application until exit.
            delete qt;
        }
    }
    // Installed last, so it is asked first.
    if (!g_proprios) {
        g_proprios = new TTextosPortugues(&app);
        // The class overrides isEmpty to answer false because no file is ever loaded into it: Qt
        // sends no language change event for a translator that calls itself empty, and open
        // widgets would not refresh their texts.
        app.installTranslator(g_proprios);
    }
    // Speaks for Qt's file alone. False still leaves the program's table working.
    return carregou;
}
