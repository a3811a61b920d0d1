// The folder of the expected texts is this clone's: it stands alone in this small source, so that the
// fixture and every test object are the same in every clone and the compiler cache serves them.
#include <QString>

QString PastaDosEsperados() {
    return QStringLiteral(ZUVGO_LAYOUTS_DADOS);
}
