#include "screenshots/Scene.h"

namespace screenshots {
namespace {

void chooseFoods(testsupport::TestApplication& app)
{
    for (const char* food : {"rice", "apple", "bread"}) {
        app->enter("txtSearch", food);
        app->tap(app->findAll("lstCH/row").first());
        app->tap("more");
    }
    app->tap("more");
}

const Scene calculator("calculator", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("calc");
    stage.shoot(*app, "empty");
    chooseFoods(app);
    stage.shoot(*app);
    if (app->find("showChosen")) {
        app->tap("showChosen");
        stage.shoot(*app, "chosen");
    }
});

const Scene sites("sites", [](const Stage& stage) {
    const auto application = stage.logIn();
    auto& app = *application;
    app.open("insulin");
    for (const QString insulin : {"long", "rapid"}) {
        app->tap("tsInsulin/" + insulin);
        for (int turn = 1; turn <= 4; ++turn) {
            stage.shoot(*app, insulin + QString::number(turn));
            app->tap("changeSite");
        }
    }
});

} // namespace
} // namespace screenshots
