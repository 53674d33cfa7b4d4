/*
 * Turns small figures described in memory into a folder that the game's readers can load. Tests
 * fill in Node trees with poses, a list of pictures and a list of animations, and WriteFigure
 * converts them to the text of the three .avo files plus one PNG per picture. The parts refer to
 * each other by position: a pose's n indexes the picture list, and an animation's poses index the
 * pose list of each node. The nodes of one tree should therefore have equally many poses.
 */
#pragma once
// Small vector figures written as the saver writes them, and plain-coloured pictures for them.
#include "App/base/Convert.h"
#include "platform/Draw.h"
#include "tests/support/Pixels.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace animtest {

// The defaults describe an unmoved, full-size, opaque white pose without a picture. The handle
// (20, 10) is the centre of the 40 x 20 picture that SolidPng makes by default. ThreeNodes fills
// the members by position, so their order must not change.
struct Pose {
    float dist = 0, angle = 0;
    float rotation = 0, sx = 1, sy = 1;
    float alpha = 1;
    int n = -1;
    int hx = 20, hy = 10;
    std::string name;
    int r = 255, g = 255, b = 255;
};

// Children are held by value: a node has to be complete before it is added to its parent, because
// later changes would not reach the copy.
struct Node {
    std::string name;
    int layer = 0;
    std::vector<Pose> poses;
    std::vector<Node> children;
};

struct Anim {
    std::string name;
    std::vector<int> poses;
    // One position for each pose index, or empty to leave the StatesPer line out of the file.
    std::vector<float> positions;
};

inline std::string Floats(std::initializer_list<float> values) {
    std::string out;
    for (const float v : values)
        out += (out.empty() ? "" : ", ") + FloatToStr(v);
    return out;
}

// Alpha is written first on the RGB line, ahead of the three colours.
inline std::string PoseText(const Pose& p, const std::string& tab) {
    return tab + "STATE{\n" + tab + "\tname = \"" + p.name + "\"\n" + tab +
           "\tDistAngle = " + Floats({p.dist, p.angle}) + "\n" + tab +
           "\tTransform = " + Floats({p.rotation, p.sx, p.sy}) + "\n" + tab +
           "\tRGB = " + FloatToStr(p.alpha) + ", " + IntToStr(p.r) + ", " + IntToStr(p.g) + ", " +
           IntToStr(p.b) + "\n" + tab + "\tn = " + IntToStr(p.n) + "\n" + tab +
           "\tHandle = " + IntToStr(p.hx) + ", " + IntToStr(p.hy) + "\n" + tab + "}\n";
}

// Children are written by the same function two tabs deeper. The States and SubVectors blocks
// appear even when they are empty.
inline std::string NodeText(const Node& node, const std::string& tab = "") {
    std::string out = tab + "VECTOR{\n" + tab + "\tName = \"" + node.name + "\"\n" + tab +
                      "\tLayer = " + IntToStr(node.layer) + "\n" + tab + "\tStates{\n";
    for (const Pose& p : node.poses)
        out += PoseText(p, tab + "\t\t");
    out += tab + "\t}\n" + tab + "\tSubVectors{\n";
    for (const Node& child : node.children)
        out += NodeText(child, tab + "\t\t");
    return out + tab + "\t}\n" + tab + "}\n";
}

// The count comes first and the names follow as Img0, Img1 and so on, in the order that n refers
// to.
inline std::string GfxText(const std::vector<std::string>& images) {
    std::string out = "GFX{\n\tgfxs = " + IntToStr(static_cast<int>(images.size())) + "\n";
    for (std::size_t i = 0; i < images.size(); ++i)
        out += "\tImg" + std::to_string(i) + " = \"" + images[i] + "\"\n";
    return out + "}\n";
}

// StatesInd starts with its own length, so the poses 0, 1, 2 become "3, 0, 1, 2". StatesPer has no
// such count.
inline std::string AnimsText(const std::vector<Anim>& anims) {
    std::string out = "Anims{\n";
    for (const Anim& a : anims) {
        out += "\tANIM{\n\t\tname = \"" + a.name +
               "\"\n\t\tStatesInd = " + IntToStr(static_cast<int>(a.poses.size()));
        for (const int k : a.poses)
            out += ", " + IntToStr(k);
        out += "\n";
        if (!a.positions.empty()) {
            out += "\t\tStatesPer = ";
            for (std::size_t k = 0; k < a.positions.size(); ++k)
                out += (k ? ", " : "") + FloatToStr(a.positions[k]);
            out += "\n";
        }
        out += "\t}\n";
    }
    return out + "}\n";
}

// A w x h picture of one colour.
inline std::string SolidPng(std::uint32_t argb, int w = 40, int h = 20) {
    return qvtest::PngBytes(std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, argb), w, h, true);
}

struct Picture {
    std::string file;
    std::uint32_t argb;
};

// The folder (ending in "/") of a figure with those pictures under "images/".
inline std::string WriteFigure(const qvtest::TempDir& dir, const std::string& folder, const Node& root,
                               const std::vector<Picture>& pictures, const std::vector<Anim>& anims) {
    // Keeps the order of the pictures, on which the n of each pose depends.
    std::vector<std::string> names;
    for (const Picture& p : pictures) {
        names.push_back(p.file);
        dir.write(folder + "/images/" + p.file, SolidPng(p.argb));
    }
    dir.write(folder + "/Gfxs.avo", GfxText(names));
    dir.write(folder + "/Vectors.avo", NodeText(root));
    dir.write(folder + "/Anims.avo", AnimsText(anims));
    return dir / (folder + "/");
}

constexpr std::uint32_t kRed = qvtest::Argb(255, 255, 0, 0);
constexpr std::uint32_t kGreen = qvtest::Argb(255, 0, 255, 0);
constexpr std::uint32_t kBlue = qvtest::Argb(255, 0, 0, 255);

// A root on layer 2 with an image-less pose, an "arm" on layer 1 100 units right showing red,
// and under the arm a "Hand" on layer 2 a further 50 units down showing green, each in three
// poses; animation 0 swings the arm from 0 to 90 degrees.
inline Node ThreeNodes() {
    Node hand{"Hand", 2, {}, {}};
    Node arm{"arm", 1, {}, {}};
    Node root{"root", 2, {}, {}};
    // The arm's angle takes the values 0, 45 and 90 at a fixed distance of 100, while the root and
    // the hand repeat the same values in each pose. Any movement of the hand thus comes from its
    // parent.
    for (int k = 0; k < 3; ++k) {
        root.poses.push_back({0, 0, 0, 1, 1, 1, -1, 0, 0, "pose" + std::to_string(k)});
        arm.poses.push_back({100, 45.0f * k, 0, 1, 1, 1, 0, 20, 10, ""});
        hand.poses.push_back({50, 90, 0, 1, 1, 1, 1, 20, 10, ""});
    }
    // The hand goes into the arm before the arm goes into the root, since each push stores a copy.
    arm.children.push_back(hand);
    root.children.push_back(arm);
    return root;
}

} // namespace animtest
