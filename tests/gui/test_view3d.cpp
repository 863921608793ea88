// The 3D view on an opened joint: the scene of the shown variant, picking a part selects it in the
// model tree and draws it red, a T-stub marks its rows, the axes pick nothing, another variant's
// item switches the scene, a part drawn as one mesh looks as its shapes drawn one by one, and
// scenes are freed once they are no longer shown.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

#include <fx.h>
#include <fx3d.h>

#include "app/LTree.h"
#include "app/MainWindow.h"
#include "calc/TStub.h"
#include "files/Bolt.h"
#include "files/Config.h"
#include "model/BoltRow.h"
#include "model/Document.h"
#include "model/EndPlate.h"
#include "model/Girder.h"
#include "model/HStiffener.h"
#include "model/Joint.h"
#include "model/OSCBJoint.h"
#include "model/TStubItem.h"
#include "model/TStubRootItem.h"
#include "tests/gui/driver.h"
#include "tests/gui/gui_fixture.h"
#include "view3d/GLBase.h"
#include "view3d/GLGroup.h"
#include "view3d/Viewer.h"

namespace {

// The viewer's own projection and drawing, which a test needs to aim at a shape and to read the
// picture before it is swapped to the screen (the front buffer reads black under Xvfb).
struct ViewerAccess : public Viewer {
    using FX::FXGLViewer::drawWorld;
    using FX::FXGLViewer::eyeToScreen;
    using FX::FXGLViewer::wvt;
};

ViewerAccess* viewerAccess(Viewer* viewer) { return static_cast<ViewerAccess*>(viewer); }

struct Pixel {
    int x = -1, y = -1;
};

Pixel screenPoint(Viewer* viewer, double x, double y, double z) {
    Pixel p;
    viewerAccess(viewer)->eyeToScreen(p.x, p.y, viewer->worldToEye(FX::FXVec3f(x, y, z)));
    return p;
}

struct Colour {
    int r = 0, g = 0, b = 0;
    bool red() const { return r > 120 && r > 2 * g && r > 2 * b; }
};

// Draws the view into its back buffer and reads the colours at the given points.
std::vector<Colour> colours(Viewer* viewer, const std::vector<Pixel>& points) {
    ViewerAccess* a = viewerAccess(viewer);
    std::vector<Colour> result;
    if (!a->makeCurrent()) return result;
    a->drawWorld(a->wvt);
    glFinish();
    glReadBuffer(GL_BACK);
    for (const Pixel& p : points) {
        unsigned char rgb[3] = {0, 0, 0};
        glReadPixels(p.x, viewer->getHeight() - 1 - p.y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        result.push_back({rgb[0], rgb[1], rgb[2]});
    }
    a->makeNonCurrent();
    return result;
}

// Draws the view into its back buffer and reads all of it, RGB row by row.
std::vector<unsigned char> picture(Viewer* viewer) {
    ViewerAccess* a = viewerAccess(viewer);
    std::vector<unsigned char> rgb(3 * static_cast<std::size_t>(viewer->getWidth() * viewer->getHeight()));
    if (!a->makeCurrent()) return {};
    a->drawWorld(a->wvt);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, viewer->getWidth(), viewer->getHeight(), GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    a->makeNonCurrent();
    return rgb;
}

void clickAt(Viewer* viewer, const Pixel& p, bool right = false) { ::clickAt(viewer, p.x, p.y, right); }

class View3D : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openWithCatalogue();
    }

    void open(const char* example) {
        win->openFile(std::string(NODRIN_SOURCE_DIR) + "/examples/" + example, false);
        settle();
        ASSERT_NE(win->joint(), nullptr);
        ASSERT_FALSE(win->joint()->models.empty());
        // From the front, magnified so that a nut is well apart from the end plate's edge.
        win->viewer()->handle(win->viewer(), FXSEL(FX::SEL_COMMAND, FX::FXGLViewer::ID_FRONT), nullptr);
        win->viewer()->setZoom(4);
        settle();
    }

    OSCBJoint::Model* shown() const { return dynamic_cast<OSCBJoint::Model*>(win->activeModel()); }
    TStubItem* groupTStub();

    // A point on the nut of the row's bolt at +posy1, on the end plate's side, away from the plate.
    Pixel nutOf(BoltRow* row) {
        const double nutCentre = row->clampOuter + row->bolt->washerThickness + row->bolt->m * 0.75;
        auto* two = dynamic_cast<TwoBoltRow*>(row);
        auto* four = dynamic_cast<FourBoltRow*>(row);
        const double across = two ? two->posy1 : four->posy1;
        return screenPoint(win->viewer(), nutCentre, row->posz, across);
    }
};

TEST_F(View3D, ShowsTheFirstVariantsSceneInItsOrder) {
    open("extended_endplate_stiffened.xml");
    OSCBJoint::Model* model = shown();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, win->joint()->models.front());
    FX::FXGLGroup* root = model->scene().root;
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(win->viewer()->getScene(), root);
    // Axes, beam, column, end plate, two stiffeners, three rows, the empty temporary group.
    ASSERT_EQ(root->no(), 4 + 2 + 3 + 1);
    auto partAt = [&](int i) { return dynamic_cast<GLBase*>(root->child(i))->item(); };
    EXPECT_EQ(partAt(0), nullptr);
    EXPECT_EQ(partAt(1), static_cast<const Component*>(model->beam));
    EXPECT_EQ(partAt(2), static_cast<const Component*>(model->column));
    EXPECT_EQ(partAt(3), static_cast<const Component*>(model->endPlate));
    EXPECT_EQ(partAt(4), static_cast<const Component*>(model->stiffeners[0]));
    EXPECT_EQ(partAt(6), static_cast<const Component*>(model->rows[0]));
    EXPECT_EQ(root->child(9), model->scene().temporary);
    EXPECT_EQ(model->scene().temporary->no(), 0);
}

TEST_F(View3D, ClickingABoltSelectsItsRowAndDrawsTheRowRed) {
    open("extended_endplate_stiffened.xml");
    OSCBJoint::Model* model = shown();
    ASSERT_NE(model, nullptr);
    BoltRow* row = model->rows[1];
    BoltRow* other = model->rows[0];
    const Pixel nut = nutOf(row), otherNut = nutOf(other);

    auto* picked = dynamic_cast<GLBase*>(win->viewer()->pick(nut.x, nut.y));
    ASSERT_NE(picked, nullptr) << "nothing at " << nut.x << "," << nut.y;
    EXPECT_EQ(picked->item(), static_cast<const Component*>(row))
        << (picked->item() ? picked->item()->getText().text() : "-") << " at " << nut.x << "," << nut.y << " size "
        << win->viewer()->getWidth() << "x" << win->viewer()->getHeight();
    std::vector<Colour> before = colours(win->viewer(), {nut, otherNut});
    ASSERT_EQ(before.size(), 2u);
    EXPECT_FALSE(before[0].red());

    clickAt(win->viewer(), nut);
    settle();
    EXPECT_EQ(win->modelTree()->getCurrentItem(), row);
    std::vector<Colour> after = colours(win->viewer(), {nut, otherNut});
    EXPECT_TRUE(after[0].red()) << after[0].r << " " << after[0].g << " " << after[0].b;
    EXPECT_FALSE(after[1].red());

    // A right click on another row's bolt selects that row too and opens the row's menu.
    Driver driver;
    std::vector<std::string> menu;
    driver.firstMenu([&](FX::FXPopup* pane) {
        menu = menuTexts(pane);
        pane->popdown();
    });
    clickAt(win->viewer(), otherNut, true);
    settle();
    EXPECT_EQ(win->modelTree()->getCurrentItem(), other);
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.front(), other->name() + ":") << "the menu names the row";
    EXPECT_EQ(menu.front().rfind("Schraubenreihe ", 0), 0u);
    EXPECT_TRUE(driver.finished());
}

// The first T-stub of a group of rows in the examples, with its example shown.
TStubItem* View3D::groupTStub() {
    for (const char* example : {"flush_endplate.xml", "extended_endplate_stiffened.xml", "haunched_webplate.xml",
                                "variants_compared.xml", "fourbolt_backingplate.xml"}) {
        win->document()->clearDoc();
        win->activateMainWindow(false);
        open(example);
        OSCBJoint::Model* model = shown();
        if (!model) continue;
        for (FX::FXTreeItem* side : {static_cast<FX::FXTreeItem*>(model->columnTStubItem),
                                     static_cast<FX::FXTreeItem*>(model->endPlateTStubItem)})
            for (FX::FXTreeItem* item = side->getFirst(); item; item = item->getNext()) {
                auto* stub = dynamic_cast<TStubItem*>(item);
                if (stub && stub->tstub() && stub->tstub()->rows.size() >= 2) return stub;
            }
    }
    return nullptr;
}

TEST_F(View3D, ATStubMarksAllItsRowsAndTheAxesPickNothing) {
    TStubItem* group = groupTStub();
    ASSERT_NE(group, nullptr) << "no T-stub of a row group in the examples";
    win->setCurrentItem(group);
    settle();
    std::vector<Pixel> nuts;
    for (BoltRow* row : group->tstub()->rows) nuts.push_back(nutOf(row));
    for (const Colour& c : colours(win->viewer(), nuts)) EXPECT_TRUE(c.red()) << c.r << " " << c.g << " " << c.b;

    // The arrow head of the X axis is a shape, but of no part: clicking it changes nothing.
    const Pixel arrow = screenPoint(win->viewer(), 103, 0, 0);
    FX::FXGLObject* head = win->viewer()->pick(arrow.x, arrow.y);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(dynamic_cast<GLBase*>(head)->item(), nullptr);
    clickAt(win->viewer(), arrow);
    settle();
    EXPECT_EQ(win->modelTree()->getCurrentItem(), group);
}

TEST_F(View3D, ClickingAnItemOfAnotherVariantSwitchesTheScene) {
    open("variants_compared.xml");
    const std::vector<BaseModel*>& models = win->joint()->models;
    ASSERT_GE(models.size(), 2u);
    EXPECT_EQ(win->activeModel(), models[0]);
    auto* second = dynamic_cast<OSCBJoint::Model*>(models[1]);
    win->modelTree()->setCurrentItem(second->endPlate);
    win->handle(win->modelTree(), FXSEL(FX::SEL_CLICKED, MainWindow::ID_TREE), nullptr);
    EXPECT_EQ(win->activeModel(), second);
    EXPECT_EQ(win->viewer()->getScene(), second->scene().root);

    // Another item of the variant shown changes nothing.
    FX::FXGLObject* scene = win->viewer()->getScene();
    win->modelTree()->setCurrentItem(second->rows.front());
    win->handle(win->modelTree(), FXSEL(FX::SEL_CLICKED, MainWindow::ID_TREE), nullptr);
    EXPECT_EQ(win->viewer()->getScene(), scene);
    EXPECT_EQ(win->activeModel(), second);
}

TEST_F(View3D, APartDrawnAsOneMeshLooksAsItsShapesDrawnOneByOne) {
    // A haunch (not a closed solid), a web plate, bolts and fillets, seen from an oblique angle
    // so that faces of every direction show; one row marked red.
    open("haunched_webplate.xml");
    OSCBJoint::Model* model = shown();
    ASSERT_NE(model, nullptr);
    Viewer* viewer = win->viewer();
    FX::FXQuatf oblique(FX::FXVec3f(-1, 2, 1), 2.4f);
    oblique.adjust();
    viewer->setOrientation(oblique);
    viewer->setZoom(2);
    win->setCurrentItem(model->rows.front());
    settle();
    const std::vector<unsigned char> meshes = picture(viewer);

    // The same shapes in a group of no part are drawn one by one, each placed by its own turns.
    FX::FXGLGroup* root = model->scene().root;
    FX::FXGLGroup loose;
    for (int i = 0; i < root->no(); ++i) {
        auto* part = dynamic_cast<GLGroup*>(root->child(i));
        if (!part || !part->tiedToPart()) {
            loose.append(root->child(i));
            continue;
        }
        for (int k = 0; k < part->no(); ++k) loose.append(part->child(k));
    }
    viewer->setScene(&loose);
    const std::vector<unsigned char> oneByOne = picture(viewer);
    viewer->setScene(root);
    loose.clear();  // the shapes remain the scene's

    ASSERT_FALSE(meshes.empty());
    ASSERT_EQ(meshes.size(), oneByOne.size());
    std::size_t differing = 0, red = 0;
    for (std::size_t i = 0; i < meshes.size(); i += 3) {
        if (meshes[i] != oneByOne[i] || meshes[i + 1] != oneByOne[i + 1] || meshes[i + 2] != oneByOne[i + 2])
            ++differing;
        if (Colour{meshes[i], meshes[i + 1], meshes[i + 2]}.red()) ++red;
    }
    // Rounding moves an edge across a pixel's centre here and there, no more.
    const std::size_t pixels = meshes.size() / 3;
    EXPECT_LT(differing, pixels / 1000) << differing << " of " << pixels << " pixels differ";
    EXPECT_GT(red, 20u) << "the marked row is not drawn red";
}

TEST_F(View3D, OldScenesAreFreedOnceNoLongerShown) {
    // Counted with the shown scene drawn: a part's mesh is made when the part is first drawn.
    const int before = GLBase::_counter;
    open("fourbolt_backingplate.xml");
    OSCBJoint::Model* model = shown();
    ASSERT_NE(model, nullptr);
    const int twoVariants = GLBase::_counter;
    FX::FXGLGroup* first = model->scene().root;

    // A recalculation builds a new scene; the old one stays shown, and valid, until the variant
    // is shown again.
    model->reCalc();
    EXPECT_EQ(win->viewer()->getScene(), first);
    EXPECT_GT(GLBase::_counter, twoVariants);
    win->viewer()->repaint();
    model->setScene();
    settle();
    EXPECT_EQ(win->viewer()->getScene(), model->scene().root);
    EXPECT_EQ(GLBase::_counter, twoVariants);

    // A preview is taken over by the temporary group and freed when it is replaced.
    auto* preview = new GLGroup(model->endPlate);
    preview->setNewItem(true);
    model->addTemporary(preview);
    EXPECT_EQ(model->scene().temporary->no(), 1);
    settle();
    model->addTemporary(nullptr);
    EXPECT_EQ(model->scene().temporary->no(), 0);
    EXPECT_EQ(GLBase::_counter, twoVariants);

    for (int i = 0; i < 1000; ++i) {
        model->reCalc();
        model->setScene();
    }
    settle();
    EXPECT_EQ(GLBase::_counter, twoVariants);

    // Removing the shown variant shows the other; clearing the document frees every scene.
    win->joint()->removeModel(model);
    EXPECT_EQ(win->activeModel(), win->joint()->models.front());
    EXPECT_EQ(win->viewer()->getScene(), win->joint()->models.front()->scene().root);
    win->document()->clearDoc();
    EXPECT_EQ(win->viewer()->getScene(), nullptr);
    EXPECT_EQ(GLBase::_counter, before);
}

}  // namespace
