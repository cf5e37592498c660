#include "records/formatters/encodagesetof.h"

#include "foundation/text/conversiontexte.h"

#include <QtCore/QStringList>

namespace zv {

bool TEncodageSetOf::EncoderSetOfEnCHaine(QString& AChaine, const TypeSetOfByte& ASetOf) {
    QStringList runs;
    int element = 0;
    while (element <= 255) {
        if (!ASetOf.Contient(element)) {
            ++element;
            continue;
        }
        const int premier = element;
        while (element + 1 <= 255 && ASetOf.Contient(element + 1))
            ++element;
        runs.append(element == premier ? QString::number(premier)
                                       : QString::number(premier) + QStringLiteral("..") + QString::number(element));
        ++element;
    }
    AChaine = u'[' + runs.join(u',') + u']';
    return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(const QString& AChaine, TypeSetOfByte& ASetOf) {
    ASetOf = TypeSetOfByte();
    const QString texte = Trim(AChaine);
    if (texte.size() < 2 || !texte.startsWith(u'[') || !texte.endsWith(u']'))
        return false;
    const QString interieur = texte.mid(1, texte.size() - 2);
    if (interieur.isEmpty())
        return true;
    const QStringList parties = interieur.split(u',');
    for (qsizetype k = 0; k < parties.size(); ++k) {
        QString partie = parties[k];
        // Spaces before a comma stay and make the part invalid.
        while (partie.startsWith(u' '))
            partie.remove(0, 1);
        if (k == parties.size() - 1)
            while (partie.endsWith(u' '))
                partie.chop(1);
        const QStringList morceaux = partie.split(QStringLiteral(".."));
        int32_t premier = 0;
        int32_t dernier = 0;
        if (morceaux.size() > 2 || !TryStrToInt(morceaux[0], premier))
            return false;
        if (morceaux.size() == 1)
            dernier = premier;
        else if (!TryStrToInt(morceaux[1], dernier))
            return false;
        if (dernier < premier)
            continue;
        // A run of 256 numbers or more covers every member.
        const int64_t fin = std::min<int64_t>(dernier, int64_t(premier) + 255);
        for (int64_t n = premier; n <= fin; ++n)
            ASetOf.Inclure(int(uint8_t(n)));
    }
    return true;
}

} // namespace zv
