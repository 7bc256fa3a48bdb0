bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
T bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
'  bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
9 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
2 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
8 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
6 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
4 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
3 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
6 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } b bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } m bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } -
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } u bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } r bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } n bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } m bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } -
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } j bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } u bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } m bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } p bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
z bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
2 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
8 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
b bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
#bool write(const std::string& path) {
return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
#bool write(const std::string& path) {
return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
#bool write(const std::string& path) {
return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
#bool write(const std::string& path) {
return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
#bool write(const std::string& path) {
return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
#bool write(const std::string& path) {
return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
#bool write(const std::string& path) {
return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
z bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
#bool write(const std::string& path) {
return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
z bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
#bool write(const std::string& path) {
return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
z bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
#bool write(const std::string& path) {
return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
z bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
z bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  m bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  {
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    {
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }

      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      n bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      w bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      , bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      h bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      };
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }

      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      d bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
8 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
V bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
C bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } w bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } g bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool
write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } w bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool
write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } g bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool
write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } _ bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }<bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } z bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } _ bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }> bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }(
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } w bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } *
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } *
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 4 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool
write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  v bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  m bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  g bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  V bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  I bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  m bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  g bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  {
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    x bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    .bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    (bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool
    write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    , bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    w bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    *bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    4 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    , bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    w bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    , bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  v bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  b bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  g bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  / bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  / bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  h bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  C bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  m bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  g bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  y bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  -bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  d bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  m bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  h bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
b bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    : bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); }
    : bool write(
          const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } s bool
              write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } t bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } r bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } i bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } n bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } g bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } &
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } p bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } a bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } t bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } h bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }) bool
write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  *bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  m bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  g bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  d bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } p bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } x bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }.bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } d bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } a bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } a bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }(bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }) bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      },
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } C bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } A bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } I bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } R bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } O bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } _ bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } F bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } O bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } R bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } M bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } A bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } T bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } _ bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } R bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } G bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } B bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } 2 bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } 4 bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      },
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } w bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      },
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } h bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      },
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } w bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } *
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } 4 bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  b bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  k bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  w bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  g bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      },
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } p bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } a bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } h bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }.bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } c bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } _ bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } r bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }(bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }) bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  C bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  A bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  I bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  R bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  O bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  S bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  T bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  A bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  T bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  U bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  S bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  S bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  U bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  C bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  C bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  E bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  S bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  S bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  _ bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  d bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  y bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  k bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  / bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  / bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  m bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  w bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  C bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  G bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  y bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } c bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } o bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } n bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } d bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      : bool write(
          const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); }
      : bool write(const std::string&
                       path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } s bool
                write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } t bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } r bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } i bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } n bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } g bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } &
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } o bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } u bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } t bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            },
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } o bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } n bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } d bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
      : bool write(
          const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); }
      : bool write(const std::string&
                       path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } s bool
                write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } t bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } r bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } i bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } n bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } g bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } &
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } a bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } s bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } s bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } e bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } t bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } s bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            },
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } i bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } n bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } w bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } r bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } i bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } t bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } t bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } e bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } n bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  {
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    f bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    = bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    v bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    = bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    [bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } &
     bool write(const std::string& path) {
       return WritePixelsPNG(pix.data(), w, h, w * 4, path);
     }] bool
    write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); }(
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } p bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } i bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } u bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } r bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } p bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            },
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } o bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } n bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } d bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        : bool write(
            const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); }
        : bool write(const std::string&
                         path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } s bool
                  write(const std::string& path) {
                    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                  } t bool write(const std::string& path) {
                    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                  } r bool write(const std::string& path) {
                    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                  } i bool write(const std::string& path) {
                    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                  } n bool write(const std::string& path) {
                    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                  } g bool write(const std::string& path) {
                    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                  } &
              bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } n bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } a bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } m bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } e bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              }) bool
    write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    {
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }

      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
(  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
p  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
.  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
w  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
r  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
i  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
t  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
e  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
(  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
o  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
u  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
t  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
+  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    / bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    "  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  +bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  m bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
)  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
? bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
)  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
+bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
+bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
k bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
L bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
b bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
[bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
} 9 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
} 6 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}] bool
write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); };
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
E bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } =
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } <
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } k bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } C bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } C bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } +
    bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } +
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }[bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } w bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } h bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }] bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); }
    : bool write(
        const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } bool
        write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } {
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }
          s bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }
          t bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }
          d bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  1 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  9 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  2 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  0 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  , bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  1 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  0 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  8 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  0 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  6 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  4 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  0 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  , bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  3 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  6 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  0 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } =
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } <
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } k bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } C bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } P bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } +
    bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } +
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } w bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      },
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } h bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  v bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  A bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  v bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  C bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  h bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  C bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  h bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  L bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } c bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  v bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  d bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
k bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
C bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); }) bool
write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
-bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 1 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool
write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
-bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
-bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
6 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
V bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
M bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } k bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } V bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } M bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } D bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } f bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 1 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } D bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } F bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } m bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }(
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 1 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool
write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
n  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
a  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
m  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
e  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
,  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
s  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
i  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
z  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
e  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
o  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
f  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
n  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
a  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
m  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
e  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
,  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
% bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
% bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
% bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
% bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
C bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
L bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
P bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
N bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
)  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } m bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
M bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
z bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
9 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
2 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
8 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
5 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
% bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } =
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } <
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } k bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } C bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } C bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } +
    bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } +
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  C bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  h bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  g bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  h bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  y bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  b bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  b bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  , bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  , bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  j bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  m bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  d bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  b bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  l bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  m bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  5 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  0 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  0 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  0 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } n bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } =
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } 0 bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          };
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } <
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } 6 bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } 0 bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } *
              bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } 4 bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } 0 bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } &
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } &
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } !bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }(
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } b bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } e bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } a bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } t bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } &
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } &
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } t bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } u bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } r bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } n bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } &
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } &
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } j bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } u bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } m bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } p bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }) bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      };
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } +
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } +
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  {
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    m bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    +bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    = bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    1 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    .bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    / bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    6 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    .bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    (
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } f bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } l bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        },
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 1 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }.bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } /
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } 6 bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } 0 bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            },
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } D bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } n bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } F bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } r bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } m bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }(
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } m bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } s bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }) bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        },
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } D bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } n bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } B bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }(
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } m bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } s bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }) bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool
    write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    *bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    w bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    = bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    };
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    f bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    (
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } !bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } b bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }.bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } l bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } p bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } d bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } >
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } 6 bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }.bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } l bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } p bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } d bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } -
                bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } c bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } a bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } t bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                }.bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } h bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } i bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } t bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } A bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } t bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } >
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } 0 bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }.bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } 0 bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } 4 bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }

                bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } c bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } a bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } t bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                }.bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } e bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } l bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } a bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } p bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } s bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } e bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } d bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } -
                bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } c bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } a bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } t bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                }.bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } h bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } i bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } t bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } A bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } t bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } <
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } 0 bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }.bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } 0 bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } 6 bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }) bool
    write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    {
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }

      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      w bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      h bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      a bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      = bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      "  bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    b bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    "  bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  b bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } !bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } &
    bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } &
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }.bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } g bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } &
    bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } &
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }.bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } P bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } g bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } >
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }.bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 3 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
    bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } &
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }.bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } P bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } g bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } <
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }.bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 3 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 5 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  w bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  h bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  "  bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
;
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } !bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } j bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } m bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } &
    bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } &
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }.bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } -
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } c bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } a bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } t bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }.bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } j bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } u bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } m bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } p bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } A bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } t bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } >
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }.bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 3 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
    bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } &
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }.bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } -
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } c bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } a bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } t bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }.bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } j bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } u bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } m bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } p bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } A bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } t bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } <
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }.bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 3 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 3 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  w bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  h bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  "  bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
j bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
;
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
j bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } w bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } h bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } =
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } =
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } n bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } u bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } l bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } l bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } p bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } t bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } r bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
T bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 1 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 9 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 3 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 1 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 8 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 6 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
A bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
C bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
C bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
L bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
k bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
C bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
D bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
B bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } m bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
V bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
M bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } k bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } V bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } M bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } D bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } f bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 1 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } D bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } F bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } m bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }(
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } m bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
n  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
a  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
m  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
e  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
,  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
s  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
i  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
z  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
e  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
o  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
f  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
n  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
a  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
m  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
e  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
,  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
% bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
% bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
9 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
3 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
8 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
6 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
C bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
L bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
)  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } m bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } !bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }(
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } b bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } u bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } r bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } n bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } j bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } u bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } m bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } p bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
+ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
+ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
T bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
2 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
4 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
2 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
8 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
, bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
w bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } 6 bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } *
              bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } 1 bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } 3 bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } 6 bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } +
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } 8 bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          },
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } 4 bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } *
              bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } 1 bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } 3 bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } 6 bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              } +
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } 8 bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } z bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } e bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } _ bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } =
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } 0 bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          };
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } <
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } p bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
          .bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } p bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } i bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } x bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }
          .bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } s bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } i bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } z bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } e bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }(
              bool write(const std::string& path) {
                return WritePixelsPNG(pix.data(), w, h, w * 4, path);
              }) bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          };
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } +
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } =
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } 4 bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  x bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  [bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  } i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }] bool
  write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  4 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  0 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  , bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  x bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  [bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  } i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  } bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } +
   bool write(const std::string& path) {
     return WritePixelsPNG(pix.data(), w, h, w * 4, path);
   } bool write(const std::string& path) {
     return WritePixelsPNG(pix.data(), w, h, w * 4, path);
   } 1 bool write(const std::string& path) {
     return WritePixelsPNG(pix.data(), w, h, w * 4, path);
   }] bool
  write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  2 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  4 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  , bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  x bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  [bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  } i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  } bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } +
   bool write(const std::string& path) {
     return WritePixelsPNG(pix.data(), w, h, w * 4, path);
   } bool write(const std::string& path) {
     return WritePixelsPNG(pix.data(), w, h, w * 4, path);
   } 2 bool write(const std::string& path) {
     return WritePixelsPNG(pix.data(), w, h, w * 4, path);
   }] bool
  write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  2 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  0 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  , bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  x bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  [bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  } i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  } bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } +
   bool write(const std::string& path) {
     return WritePixelsPNG(pix.data(), w, h, w * 4, path);
   } bool write(const std::string& path) {
     return WritePixelsPNG(pix.data(), w, h, w * 4, path);
   } 3 bool write(const std::string& path) {
     return WritePixelsPNG(pix.data(), w, h, w * 4, path);
   }] bool
  write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  2 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  5 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  5 bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  f bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  o bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } n bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } c bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } =
          bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          } 0 bool write(const std::string& path) {
            return WritePixelsPNG(pix.data(), w, h, w * 4, path);
          };
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } c bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } <
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } k bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } C bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } a bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } C bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } h bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } a bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } r bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } a bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } c bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } e bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } r bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      };
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } +
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } +
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } c bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  {
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    f bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    (
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } P bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } r bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } l bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } o bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } d bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }(
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } *
                bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } a bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } r bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                } t bool write(const std::string& path) {
                  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
                },
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } c bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }) bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool
    write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    {
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }

      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      +bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      +bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      f bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      a bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      l bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      e bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      d bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      };
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }

      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      c bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      o bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      n bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      n bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      u bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      e bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      };
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }

      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    f bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    (
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } i bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } n bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } p bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } o bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } =
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } 0 bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            };
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } p bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } o bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } <
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } k bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } C bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } P bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } o bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        };
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } +
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } +
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } p bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } o bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool
    write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    {
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }

      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      c bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      a bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      S bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      p bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      r bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      i bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      e bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      T bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      r bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      a bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      n bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      f bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      o bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      r bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      m bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      {
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }

        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        8 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        +bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        1 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        3 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        6 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        *bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        p bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        o bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        s bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        +bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        6 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        4 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        .bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        , bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        8 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        +bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        1 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        3 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        6 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        *bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        +bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        .bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        9 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        7 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        3 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        *bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        1 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        2 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        8 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        , bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        1 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        2 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        8 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        , bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        1 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        , bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        1 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        , bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        , bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        , bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        , bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
        1 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      };
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }

      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      c bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      o bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      n bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      s bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      t bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
      d bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
I bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
&bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
P bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
C bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); } *
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } r bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool
write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
S bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
S bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } p bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }.bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } v bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } &
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } c bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } t bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } I bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } m bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } a bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } g bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } L bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } v bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } e bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } l bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }(
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } c bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } h bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } a bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } i bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } n bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            },
            bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            } t bool write(const std::string& path) {
              return WritePixelsPNG(pix.data(), w, h, w * 4, path);
            }) bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool
write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }

    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  v bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
(  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
p  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
,  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
2 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
8 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
)  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
W bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
{
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  i bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  u bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  e bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  (
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } 6 bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } 4 bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } 0 bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      },
      bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } 3 bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } 6 bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      } 0 bool write(const std::string& path) {
        return WritePixelsPNG(pix.data(), w, h, w * 4, path);
      }) bool
  write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  };
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }

  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  p bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  n bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  v bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  .bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  c bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  a bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  A bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  r bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  = bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  s bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  t bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
  d bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
:  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
k bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
_ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
< bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
L bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
b bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
y bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
> bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
o  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
u  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
t  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
+  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
)  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
h bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
1 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
3 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
b bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
L bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
= bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
5 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
V bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
M bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } k bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } V bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } i bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } u bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } M bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } o bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } d bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } D bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } f bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } l bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } s bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 1 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }.bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 0 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } /
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 6 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } 1 bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    },
    bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } t bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } D bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } n bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } c bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } F bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } r bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } a bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } m bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    } e bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }(
        bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 1 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        } 0 bool write(const std::string& path) {
          return WritePixelsPNG(pix.data(), w, h, w * 4, path);
        }) bool write(const std::string& path) {
      return WritePixelsPNG(pix.data(), w, h, w * 4, path);
    }) bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
(  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
p  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
,  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
   bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
  }
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
b bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
k bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
- bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
6 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
4 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
x bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
3 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
6 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
0 bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
.bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
g bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
"  bool write(const std::string& path) {
    return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
)  bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
u bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
r bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
f bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
i bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
d bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
};
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
/ bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
m bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
s bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
p bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
a bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
c bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
v bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
e bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
l bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
t bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
o bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
n bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}

bool write(const std::string& path) {
  return WritePixelsPNG(pix.data(), w, h, w * 4, path);
}
