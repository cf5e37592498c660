#include "queries/links/abonnementstables.h"

#include "records/database/publisherbasexi.h"

namespace zv {

void GererAbonnementsTables(TPublisherBaseXi& APublisher, bool AAbonner,
                            std::initializer_list<TAbonnementTable> ATables, TypeTableAbsente ATableAbsente) {
    for (const TAbonnementTable& abonnement : ATables) {
        if (!abonnement.FTable && ATableAbsente == TypeTableAbsente::Ignoree)
            continue;
        if (AAbonner)
            APublisher.AbonnerTable(abonnement.FTable, TypeOperation::cNotifGenerique, 0, abonnement.FCallback);
        else
            APublisher.DesabonnerTable(abonnement.FTable, TypeOperation::cNotifGenerique, 0, abonnement.FCallback);
    }
}

} // namespace zv
