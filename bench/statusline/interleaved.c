// Runs two commands N times, alternating, stdin from a file and stdout to
// /dev/null, without a shell in between; prints both medians.
// Usage: interleaved N input progA [args] -- progB [args]
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
static double now(void){struct timespec t;clock_gettime(CLOCK_MONOTONIC,&t);return t.tv_sec+t.tv_nsec/1e9;}
static int cmp(const void*a,const void*b){double x=*(double*)a,y=*(double*)b;return x<y?-1:x>y;}
static double once(char**argv,const char*in){double t0=now();pid_t p=fork();if(!p){int fd=open(in,O_RDONLY);dup2(fd,0);int o=open("/dev/null",O_WRONLY);dup2(o,1);execv(argv[0],argv);_exit(127);}int st;waitpid(p,&st,0);return now()-t0;}
int main(int argc,char**argv){ // runner N input progA -- progB args
 int n=atoi(argv[1]);const char*in=argv[2];char**a=argv+3;char**b=NULL;for(int i=3;i<argc;i++)if(!strcmp(argv[i],"--")){argv[i]=NULL;b=argv+i+1;}
 double*ta=malloc(n*sizeof*ta),*tb=malloc(n*sizeof*tb);for(int i=0;i<n;i++){ta[i]=once(a,in);tb[i]=once(b,in);}
 qsort(ta,n,sizeof*ta,cmp);qsort(tb,n,sizeof*tb,cmp);printf("A median %.3f ms\nB median %.3f ms\nratio B/A %.2f\n",ta[n/2]*1e3,tb[n/2]*1e3,tb[n/2]/ta[n/2]);}
